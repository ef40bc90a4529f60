#pragma once

#include <algorithm>
#include <vector>

#include "base/Callback.h"

namespace pellow {

/// A list of listeners, each tied to an owner.
template <class... Args>
class Signal {
public:
    void connect(const Owner& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const auto& other) { return !other; });
        listeners_.emplace_back(owner, std::move(listener));
    }

    /// Removes every listener of this owner.
    void disconnect(const Owner& owner) {
        std::erase_if(listeners_, [&](const auto& listener) { return listener.lifetime() == owner.lifetime(); });
    }

    void clear() { listeners_.clear(); }
    bool hasListeners() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](const auto& listener) { return bool(listener); });
    }

    /// Calls the listeners in the order they were connected, from a copy of the list: one connected or disconnected
    /// meanwhile counts from the next time. One that throws does not keep the others from being called.
    void emit(Args... args) const {
        if (listeners_.empty()) {
            return;
        }
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            guarded("a listener", [&] { listener(args...); });
        }
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace pellow
