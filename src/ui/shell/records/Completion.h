#pragma once

#include <vector>

#include "base/Callback.h"
#include "model/records/Levels.h"
#include "model/records/Social.h"

// The init records of the screens that follow a solved level.
namespace pellow {

/// Opens NormalLevelCompletionScreen, AdNormalLevelCompletionScreen and DailyChallengeLevelCompletion.
struct LevelCompletionData {
    bool isStageCompleted = false;
    LevelStats levelstats;
    Callback<> onPop;
    std::vector<LeaderBoard> topScorer;
    int stars = 0;
    bool isInterstitial = false;
    /// The level earned an island piece, which Next shows.
    bool earnsIslandPiece = false;
};

/// Opens DCstageCompletionScreen.
using DCstageCompletionData = LevelCompletionData;

/// Opens StageCompletion.
struct StageCompletionData {
    Callback<> onPop;
    LevelStats levelstats;
};

}  // namespace pellow
