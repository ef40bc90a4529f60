/*
 * Drives coroutines through a RoutineTask, which owns the outermost routine and points to the
 * innermost, the one to resume. Awaiting another routine lengthens that chain, a Wait notes when
 * to go on and ends the turn, and a routine that finishes hands back to its caller. Stopping only
 * sets a flag; the coroutine is freed later by sweep or clear. Timers are routines of another kind
 * and take the same path.
 */
#include "engine/motion/Routines.h"

#include "base/Clock.h"
#include "engine/scene/Engine.h"

namespace pellow {

/// A started routine, with the chain of routines that it is waiting for.
struct RoutineTask {
    Lifetime owner;
    Routines::Kind kind;
    Routine outermost;
    Routine::Handle innermost;
    bool ended = false;
    bool waiting = false;
    bool realTime = false;
    Seconds dueAt{};
    std::int64_t suspendedInFrame = 0;

    bool running() const { return !ended && owner.alive(); }
};

namespace {

/// Absorbs rounding, so that twelve frames of a sixtieth of a second end a wait of 0.2 seconds.
constexpr Seconds Slack{1e-5};

Seconds now(bool realTime) {
    return realTime ? Clock::instance().monotonic() : engine().time();
}

// Both parameters are by value and so live in the coroutine's own frame across the wait.
Routine callAfter(Seconds delay, std::function<void()> action) {
    co_await wait(delay);
    action();
}

}  // namespace

Routine::~Routine() {
    // A moved-from routine has no handle. Destroying a frame also destroys the routine it is
    // awaiting, so freeing the outermost one frees the whole chain.
    if (handle_) {
        handle_.destroy();
    }
}

// The awaited routine is not resumed here. Control returns to Routines::resume, whose loop finds
// the new innermost one and runs it in the same turn.
void Routine::await_suspend(Handle caller) const {
    promise_type& promise = handle_.promise();
    promise.caller = caller;
    promise.task = caller.promise().task;
    promise.task->innermost = handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().error) {
        std::rethrow_exception(handle_.promise().error);
    }
}

void Wait::await_suspend(Routine::Handle routine) const {
    RoutineTask& task = *routine.promise().task;
    task.waiting = true;
    task.realTime = realTime;
    task.dueAt = now(realTime) + length - Slack;
    // A wait of no length is due at once, so it is the frame number that holds it back until the
    // next frame.
    task.suspendedInFrame = engine().frameCount();
}

bool RoutineHandle::running() const {
    const auto task = task_.lock();
    return task && task->running();
}

void RoutineHandle::stop() const {
    if (const auto task = task_.lock()) {
        task->ended = true;
    }
}

RoutineHandle Routines::start(const Owner& owner, Routine routine, Kind kind) {
    // Taken before the routine is moved into the task; the handle itself stays valid, as the move
    // only passes it on.
    const Routine::Handle handle = routine.handle_;
    const auto task = std::make_shared<RoutineTask>(owner.lifetime(), kind, std::move(routine), handle);
    handle.promise().task = task.get();
    // Listed before it first runs, so that a stop called from inside that first stretch finds it.
    tasks_.push_back(task);
    resume(*task);
    return RoutineHandle(task);
}

void Routines::stop(const Owner& owner, Kind kind) {
    const Lifetime lifetime = owner.lifetime();
    for (const auto& task : tasks_) {
        task->ended |= task->kind == kind && task->owner == lifetime;
    }
}

void Routines::resume(RoutineTask& task) {
    task.waiting = false;
    // If A awaits B and B waits, the first pass runs A up to B and the second runs B up to its
    // wait, which ends the loop. A stop or a lost owner ends it as well.
    while (task.running() && !task.waiting) {
        const Routine::Handle current = task.innermost;
        current.resume();
        if (!current.done()) {
            continue;
        }
        task.innermost = current.promise().caller;
        if (!task.innermost) {
            task.ended = true;
            // No caller is left to receive a stored exception, so it is rethrown inside guarded.
            guarded("a routine", [&] { task.outermost.await_resume(); });
        }
    }
}

void Routines::update() {
    const std::int64_t frame = engine().frameCount();
    // Routines started meanwhile have already run to their first wait and are left for the next
    // update. They may also make the list reallocate, hence the index instead of an iterator.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.suspendedInFrame < frame && now(task.realTime) >= task.dueAt) {
            resume(task);
        }
    }
    sweep();
}

Seconds Routines::nextDue(Seconds lastFrame, Seconds gameTime, double timeScale) const {
    Seconds first = Seconds::max();
    for (const auto& task : tasks_) {
        if (!task->running() || !task->waiting) {
            continue;
        }
        if (task->realTime) {
            first = std::min(first, task->dueAt);
        } else if (task->dueAt <= gameTime) {
            // Already due, so nothing can come earlier that matters to the caller.
            return lastFrame;
        } else if (timeScale > 0) {
            // Game time runs with the real clock from the last frame on, as long as no frame is longer than a stall.
            first = std::min(first, lastFrame + (task->dueAt - gameTime) / timeScale);
        }
    }
    return first;
}

void Routines::sweep() {
    // Freeing a routine runs the destructors of its locals, which may start others: take it off the list first.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    std::erase_if(tasks_, [&](const auto& task) {
        if (!task->running()) {
            ended.push_back(task);
        }
        return !task->running();
    });
}

void Routines::clear() {
    // The list is emptied before the tasks are freed, so a routine started by a destructor joins a
    // valid list.
    const auto ended = std::exchange(tasks_, {});
}

RoutineHandle startRoutine(const Owner& owner, Routine routine) {
    return Routines::instance().start(owner, std::move(routine), Routines::Kind::Routine);
}

void stopRoutines(const Owner& owner) {
    Routines::instance().stop(owner, Routines::Kind::Routine);
}

RoutineHandle after(const Owner& owner, Seconds delay, std::function<void()> action) {
    return Routines::instance().start(owner, callAfter(delay, std::move(action)), Routines::Kind::Timer);
}

void stopTimers(const Owner& owner) {
    Routines::instance().stop(owner, Routines::Kind::Timer);
}

}  // namespace pellow
