#pragma once

#include "base/Signal.h"
#include "colorrace/ColorRaceRules.h"

namespace pellow {

/// The notifications of one service. A listener sees the new state and may call the service.
struct ColorRaceEvents {
    /// After any change that a screen shows.
    Signal<> StateChanged;
    /// With the new step count.
    Signal<int> StepAwarded;
    Signal<StepDecision> StepRejected;
    /// From a rank, to a rank.
    Signal<int, int> RankChanged;
    /// With the rank and whether the target was reached; also for an attempt that expired.
    Signal<int, bool> LeagueFinished;
    /// With the coins and whether the player was promoted.
    Signal<int, bool> RewardClaimed;
    /// An attempt finished outside the paid places.
    Signal<> RunEnded;
    /// A running attempt was closed because the window and its grace time ran out.
    Signal<> EventExpired;

    void ClearAll() { *this = {}; }
};

}  // namespace pellow
