/*
 * Runs due events from a tick that arms itself again after a second. New events wait in a locked
 * list until the next tick moves them to the main list. That list is read and changed without a
 * lock, so removals belong on the tick's thread.
 */
#include "services/SchedulerManager.h"

#include "base/Clock.h"
#include "engine/motion/Routine.h"

namespace pellow {

SchedulerManager::SchedulerManager() {
    tick();
}

void SchedulerManager::addNewEvent(Callback<> action, Seconds interval, bool repeatIt, std::string key) {
    SchedulerManager& self = instance();
    const std::lock_guard lock(self.pendingLock_);
    self.pending_.push_back({std::move(action), interval, repeatIt, std::move(key)});
}

void SchedulerManager::removeEvent(std::string_view key) {
    std::erase_if(instance().schedulerEventsList_, [&](const SchedulerEvents& event) { return event.key == key; });
}

void SchedulerManager::mergePending(Seconds now) {
    const std::lock_guard lock(pendingLock_);
    for (SchedulerEvents& event : std::exchange(pending_, {})) {
        // Must not take the pending lock, which is held here. Of two waiting events with one key,
        // the later wins.
        removeEvent(event.key);
        event.secCount = now;
        schedulerEventsList_.push_back(std::move(event));
    }
}

void SchedulerManager::tick() {
    // Rounding in the frame times must not put an action off by a whole tick.
    constexpr Seconds Slack = 1ms;

    const Seconds now = Clock::instance().monotonic();
    mergePending(now);

    // Actions are copied out first, so one that calls removeEvent cannot disturb the loop over the
    // list.
    std::vector<Callback<>> invokeActionList;
    for (SchedulerEvents& event : schedulerEventsList_) {
        // An interval of 2 s begun at 10 s is already due at a tick at 11.9995 s.
        if (event.secCount + event.intervalInSec <= now + Slack) {
            event.secCount = now;
            event.removeIt = !event.repeat || !event.action;
            invokeActionList.push_back(event.action);
        }
    }
    std::erase_if(schedulerEventsList_, [](const SchedulerEvents& event) { return event.removeIt; });

    for (const Callback<>& action : invokeActionList) {
        guarded("a scheduled action", action);
    }
    after(*this, 1s, [this] { tick(); });
}

}  // namespace pellow
