#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/draw/Picture.h"

// The init records of the level designer's screens.
namespace pellow {

/// Opens LDMenu.
struct LDMenuData {
    int targetScreen = 0;  ///< A ScreenName value.
    std::string packId;
    std::string selectedFriendId;
    Callback<bool> onPop;  ///< True to design a new level.
};

/// Opens GridSelector.
struct GridSelectorData {
    Callback<> onPop;
    Callback<int, int> onBtnOk;  ///< The height and the width.
};

/// Opens SaveLevel.
struct SaveLevelData {
    std::string levelDetail;
    std::string levelSolution;
    Callback<> onLevelSaved;
};

/// Opens LevelShare.
struct LevelShareData {
    std::string title;
    Picture screenshotTex;
    std::string currentLevelId;
    Callback<> onPop;
};

/// Opens MyPacks.
struct MyPacksData {};

/// Opens MyLevels.
struct MyLevelsData {
    std::string myPackId;
    bool fromLocalOnly = false;
};

/// Opens FriendsHavingPacks.
struct FriendsHavingPacksData {
    bool fromLocalOnly = false;
    Callback<> onPop;
};

/// Opens FriendsPacks.
struct FriendsPacksData {
    std::string creatorId;
    Callback<> onPop;
};

/// Opens LDLeaderboard.
struct LDLeaderboardData {
    std::string levelId;
    std::string packId;
    int leaderboardType = 0;  ///< A DesignedLevelLeaderboardTypes value.
    Callback<> onPop;
};

}  // namespace pellow
