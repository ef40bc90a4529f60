#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Engine.h"

namespace pellow {

/// Keeps components that are needed again and again, so that they are switched on and off rather than created and
/// destroyed. There is one pool for each T, kept across scene changes.
template <class T>
class ObjectPool : public Component, public pellow::Instance<ObjectPool<T>> {
public:
    /// Makes one more object under the given parent.
    using Template = std::function<T&(Node& parent)>;

    /// The pool, which the first call that brings a template creates; null before that. `typeName` names its node.
    static ObjectPool* Instance(Template objectTemplate = nullptr, int initialSize = 0,
                                std::string_view typeName = {}) {
        if (ObjectPool* pool = ObjectPool::find(); pool || !objectTemplate) {
            return pool;
        }
        auto& pool = engine().persistent().spawn<ObjectPool>("Object Pool [" + std::string(typeName) + "]",
                                                             std::move(objectTemplate));
        for (int i = 0; i < initialSize; ++i) {
            pool.AddObject(pool.CreateObject());
        }
        return &pool;
    }

    explicit ObjectPool(Template objectTemplate) : template_(std::move(objectTemplate)) {}

    const Template& objectTemplate() const { return template_; }
    Node& poolContainer() const { return node(); }
    std::size_t availableCount() const { return availableObjects_.size(); }

    T& CreateObject() { return template_(poolContainer()); }

    void AddObject(T& object) {
        object.node().setActive(false);
        availableObjects_.emplace_back(object);
    }

    /// The object that has waited longest, or a new one.
    T& GetObject() {
        std::erase_if(availableObjects_, [](const Weak<T>& object) { return !object; });
        if (availableObjects_.empty()) {
            return CreateObject();
        }
        T& object = *availableObjects_.front();
        availableObjects_.pop_front();
        object.node().setActive(true);
        return object;
    }

    /// Ignores an object that is gone.
    void ReturnObject(const Weak<T>& object) {
        if (object && alive()) {
            AddObject(*object);
            object->node().setParent(poolContainer());
        }
    }

    /// Destroys the waiting objects; those handed out are left alone.
    void ClearPool() {
        for (const auto& object : std::exchange(availableObjects_, {})) {
            if (object) {
                object->node().destroy();
            }
        }
        poolContainer().setActive(false);
    }

private:
    Template template_;
    std::deque<Weak<T>> availableObjects_;
};

}  // namespace pellow
