#pragma once

#include <memory>
#include <string>

#include "base/Time.h"
#include "engine/scene/Component.h"

namespace pellow {

class HomeUIManager;
struct Tournament;

/// Lets Home follow the tournament: it announces the start once, and counts down to the next stage. It is idle until
/// asked.
class TournamentNotice : public Component {
public:
    explicit TournamentNotice(HomeUIManager& home) : home_(home) {}

    /// Fetches the tournament, unless that was done within the last ten minutes.
    void getTourData();
    void getTournamentCallback(int status, std::shared_ptr<Tournament> tournament);
    /// Starts the countdown of the tournament that was fetched last.
    void setTourNoti();

    /// Such as "Ends in ", to go before the remaining time.
    const std::string& statusString() const { return statusString_; }
    TimeSpan remainingTime() const { return remainingTime_; }

private:
    void fetch();
    void setTourSingleNoti(const Tournament& tournament);
    void announceStart(const Tournament& tournament);
    /// False when the date cannot be read.
    bool countTowards(const Tournament& tournament, const std::string& date);
    Routine countDown();

    HomeUIManager& home_;
    std::string statusString_;
    TimeSpan remainingTime_{};
};

}  // namespace pellow
