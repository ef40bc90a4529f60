#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Instance.h"
#include "base/Time.h"

namespace pellow {

/// Runs keyed actions after a delay or repeatedly, on the main thread, with a resolution of one second.
class SchedulerManager : public Owner, public Instance<SchedulerManager> {
public:
    SchedulerManager();

    /// The interval counts from the next tick, at which the action replaces any other of its key. Safe from any thread
    /// and from inside an action.
    static void addNewEvent(Callback<> action, Seconds interval, bool repeatIt, std::string key);
    /// An action added since the last tick is not affected.
    static void removeEvent(std::string_view key);

private:
    struct SchedulerEvents {
        Callback<> action;
        Seconds intervalInSec;
        bool repeat;
        std::string key;
        Seconds secCount{};  ///< When the interval began.
        bool removeIt = false;
    };

    void tick();
    void mergePending(Seconds now);

    std::vector<SchedulerEvents> schedulerEventsList_;
    std::vector<SchedulerEvents> pending_;
    std::mutex pendingLock_;
};

}  // namespace pellow
