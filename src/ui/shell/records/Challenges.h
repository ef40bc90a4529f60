#pragma once

#include "base/Callback.h"
#include "model/records/Challenges.h"

// The init records of the daily challenges and the tournament.
namespace pellow {

/// Opens DailyChallengeScreen.
struct DailyChallengeData {
    Callback<bool> onPop;
};

/// Opens DailyChallengeLBScreen.
struct DailyChallengeLBData {
    Callback<> onPop;
    int leaderBoardType = 0;  ///< A DailyLeaderBoardTypes value.
    DailyChallengeDef dailyChallengeLbId;
    int dailyChlngSkillLevel = 0;  ///< Below 0 for the player's own.
};

/// Opens TournamentMenu.
struct TourMenuData {
    Callback<> onPop;
};

}  // namespace pellow
