#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "base/Lifetime.h"

namespace pellow {

/// A function to call later, tied to an owner. Calling it does nothing if it is empty or the owner has gone.
///
///     cloud.fetch({*this, [this](int status) { show(status); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Owner& owner, std::function<void(Args...)> function)
        : Callback(owner.lifetime(), std::move(function)) {}
    Callback(Lifetime lifetime, std::function<void(Args...)> function)
        : lifetime_(std::move(lifetime)), function_(std::move(function)) {}

    /// Runs a copy, so the function may replace or destroy this callback.
    void operator()(Args... args) const {
        if (*this) {
            auto function = function_;
            function(std::forward<Args>(args)...);
        }
    }

    explicit operator bool() const { return function_ && lifetime_.alive(); }
    const Lifetime& lifetime() const { return lifetime_; }

private:
    Lifetime lifetime_;
    std::function<void(Args...)> function_;
};

/// Logs and counts the exception being handled. `what` names the kind of call it escaped from.
void reportEscapedException(std::string_view what);

/// Runs `function`. An exception ends that one call and is logged; the answer tells whether it ran to its end.
template <class Function>
bool guarded(std::string_view what, Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        reportEscapedException(what);
        return false;
    }
}

}  // namespace pellow
