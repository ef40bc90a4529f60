#pragma once

#include <string>

#include "base/Callback.h"
#include "model/Codes.h"
#include "model/records/Config.h"
#include "model/records/Rewards.h"

// The init records of the video, break, prompt and offer screens.
namespace pellow {

enum class DailyRewardType { VideoAdBasedUser = 10, NormalUser = 20 };

/// Opens VideoAd.
struct VideoAdData {
    Callback<bool> onPop;                  ///< Called once.
    int rewardType = 0;                    ///< The RewardTypes value that the screen itself grants.
    bool isFromDR = false;                 ///< For a daily reward: `rewardType` is not granted.
    bool requireRewardCompletion = false;  ///< The answer is true only if the reward was earned.
    bool rewardHandledByCaller = false;    ///< The screen only reports.
    UserDailyReward dailyRewardObj;
    DailyRewardType userType{};
    std::string placement;
    bool ShowInfoDialog = false;  ///< Shows the daily reward's message before closing.
};

/// Opens VideoAdStatusBack.
struct VideoAdStatusBackData {
    Callback<bool> onPop;  ///< Whether the reward was earned.
    std::string placement;
};

/// Opens AdBreakScreen.
struct AdBreakScreenData {
    Callback<> showInterstial;
    Callback<> onPop;
};

/// Opens AdsPopup and RateUsScreen.
struct AdsPopupData {
    Callback<> onPop;
    bool isNative = false;
    PopUp popupObj;
};

/// Opens AdsPopup in its older form.
struct AdsPopupOldData {
    enum class AdsPopupType { Choice, Info, Native, FbSmall, Small, Quotation };

    AdsPopupType type = AdsPopupType::Choice;
    Callback<> onPop;
    PopUp popupObj;
    bool isNative = false;
};

/// Opens ReviewUsScreen.
struct ReviewUsScreenData {
    Callback<> onPop;
    bool isNative = false;  ///< The store's review sheet can be used.
    PopUp popupObj;
    bool isFromHome = false;
};

/// Opens NewLevelsScreen.
struct NewLevelsScreenData {
    Callback<bool> onPop;  ///< Whether the player chose Play.
};

/// Opens OfferScreen.
struct offerScreenData {
    Callback<> onPop;
};

/// Opens OfferWallManager.
struct offerWallManagerData {
    Callback<> onPop;
};

}  // namespace pellow
