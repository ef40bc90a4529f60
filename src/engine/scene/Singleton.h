#pragma once

#include "base/Instance.h"
#include "engine/scene/Engine.h"

namespace pellow {

/// The base of a component of which there is exactly one. It is created on first use when no scene holds one, and is
/// normally kept across scene changes; a second one destroys its own node. T names that node: `static constexpr auto
/// Name`.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (Registration* registered = Registration::find()) {
            return registered->component;
        }
        return engine().canvas().spawn<T>(T::Name);
    }

private:
    struct Registration : pellow::Instance<Registration> {
        explicit Registration(T& component) : component(component) {}
        T& component;
    };

    /// The kind's own set-up; runs once.
    virtual void Initialize() {}
    virtual bool ShouldPersist() const { return true; }

    void onCreate() final {
        if (Registration::find()) {
            setEnabled(false);
            node().destroy();
            return;
        }
        registration_.emplace(static_cast<T&>(*this));
        Initialize();
        if (ShouldPersist()) {
            node().setParent(engine().persistent());
        }
    }

    std::optional<Registration> registration_;
};

}  // namespace pellow
