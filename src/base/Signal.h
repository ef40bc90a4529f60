#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "base/Callback.h"

namespace pellow {

/// A list of listeners, each tied to an owner.
template <class... Args>
class Signal {
public:
    void connect(const Owner& owner, std::function<void(Args...)> listener) {
        List& listeners = changeable();
        std::erase_if(listeners, [](const auto& other) { return !other; });
        listeners.emplace_back(owner, std::move(listener));
    }

    /// Removes every listener of this owner.
    void disconnect(const Owner& owner) {
        if (listeners_) {
            std::erase_if(changeable(), [&](const auto& listener) { return listener.lifetime() == owner.lifetime(); });
        }
    }

    void clear() { listeners_.reset(); }
    bool hasListeners() const {
        return listeners_ &&
               std::any_of(listeners_->begin(), listeners_->end(), [](const auto& listener) { return bool(listener); });
    }

    /// Calls the listeners in the order they were connected, as the list stood: one connected or disconnected meanwhile
    /// counts from the next time. One that throws does not keep the others from being called.
    void emit(Args... args) const {
        // Holding the list costs no copy, as the engine's signals are raised every frame: what changes it meanwhile
        // changes a copy.
        const std::shared_ptr<const List> listeners = listeners_;
        if (!listeners) {
            return;
        }
        for (const auto& listener : *listeners) {
            guarded("a listener", [&] { listener(args...); });
        }
    }

private:
    using List = std::vector<Callback<Args...>>;

    /// The list, copied first while an emission holds it.
    List& changeable() {
        if (!listeners_) {
            listeners_ = std::make_shared<List>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<List>(*listeners_);
        }
        return *listeners_;
    }

    std::shared_ptr<List> listeners_;
};

}  // namespace pellow
