#pragma once

#include <string>

#include "base/Callback.h"

// The init records of the leaderboards, the gifts and the notification offer.
namespace pellow {

/// Opens NormalLeaderBoard.
struct NormalLBData {
    enum class LeaderBoardType { Stage, Level, All };

    Callback<bool> onPop;
    std::string stageLevelId;
    LeaderBoardType type = LeaderBoardType::Stage;
    bool fromHome = false;
};

/// Opens TourLB.
struct TourLBData {
    enum class LeaderBoardType { Tournament, Stage, Level };

    Callback<> onPop;
    int tourId = 0;
    std::string stageLevelId;
    LeaderBoardType type = LeaderBoardType::Tournament;
};

/// Opens FriendsLeagueScreen.
struct FriendLeagueData {
    Callback<bool> onPop;
};

/// Opens GiftsManager.
struct GiftData {
    Callback<bool> onPop;
    bool landOnRequest = false;  ///< Opens on the request tab.
};

/// Opens NotificationRewardScreen.
struct NotificationRewardScreenData {
    Callback<bool> onPop;  ///< Whether the player agreed.
};

}  // namespace pellow
