#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Geometry.h"
#include "engine/draw/Picture.h"
#include "model/records/Rewards.h"

// The init records of the shop, the daily rewards, the achievements and the cards.
namespace pellow {

/// Opens ShopManager.
struct NewShopManagerData {
    Callback<bool> onPop;  ///< Whether a video was watched during the visit.
    bool isFromHome = false;
};

/// Opens DailyRewardManager.
struct DailyRewardData {
    bool fromLocal = false;
    Callback<bool> onPop;
};

/// Opens DailyRewardScreen.
struct DailyRewardScreenData {
    bool fromLocal = false;
    std::vector<UserDailyReward> rewardList;
    Callback<bool> onPop;
};

/// Opens AchievementsScreen.
struct AchievementData {
    Callback<bool> onPop;
};

/// Opens CardsCollectionManager.
struct CardsCollectionManagerData {
    Callback<> onPop;
};

/// Opens CardShowScreen.
struct CardShowScreenData {
    Picture sprite;
    Callback<> onPop;
    Vec2 fromPos;
    /// The card's place in the gallery, from 1; 0 when it is not known.
    int number = 0;
};

}  // namespace pellow
