#pragma once

#include <optional>
#include <vector>

#include "base/Callback.h"
#include "model/records/Levels.h"
#include "model/records/Social.h"
#include "services/levels/LevelStart.h"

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
    /// The level that Next starts, as the level's end answered it; none when the set or the campaign is over.
    std::optional<LevelChoice> next;
};

/// Opens DCstageCompletionScreen.
using DCstageCompletionData = LevelCompletionData;

/// Opens StageCompletion.
struct StageCompletionData {
    Callback<> onPop;
    LevelStats levelstats;
    /// The level that leaving the screen starts; none after the campaign's last level.
    std::optional<LevelChoice> next;
};

}  // namespace pellow
