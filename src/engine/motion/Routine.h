#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/Lifetime.h"
#include "base/Time.h"

namespace pellow {

struct RoutineTask;

/// A timed sequence, written as a coroutine:
///
///     Routine Board::growDots() {
///         for (Node* disc : discs_) {
///             tween(*disc).scaleTo(1, 0.7s).ease(Ease::OutBack);
///             co_await wait(25ms);
///         }
///     }
///
/// It does nothing until it is started or awaited by another routine. Take parameters by value: a reference would not
/// outlive the first wait. For the same reason a lambda with captures must not be a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        Handle caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    // `co_await other()` runs another routine to its end, and passes on its exception.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine waits for. Every wait lasts at least until the next frame.
struct [[nodiscard]] Wait {
    Seconds length{};
    bool realTime = false;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

inline Wait nextFrame() {
    return {};
}
inline Wait wait(Seconds gameTime) {
    return {gameTime};
}
/// Real time goes on while the game is in the background.
inline Wait waitRealtime(Seconds realTime) {
    return {realTime, true};
}

/// Refers to a started routine or timer. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool running() const;
    /// May be called from inside the routine, which then ends at its next wait.
    void stop() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

/// Runs a routine up to its first wait, and from then on until it ends or its owner goes.
RoutineHandle startRoutine(const Owner& owner, Routine routine);
void stopRoutines(const Owner& owner);

/// A timer: calls `action` once, after this much game time, unless the owner has gone. Neither `stopRoutines` nor
/// cancelling tweens stops it.
RoutineHandle after(const Owner& owner, Seconds delay, std::function<void()> action);
void stopTimers(const Owner& owner);

}  // namespace pellow
