/*
 * Plays a rewarded video in three screens, which differ in what they pay and what they tell their
 * caller. Init hands video().begin() a set of callbacks, and a status, a timeout or a closed
 * loader then leads to a reward dialog, an error dialog or straight to pop(). There the request is
 * ended first, so that no later status reaches the screen, and then the caller is answered and the
 * screen closes. Where a lateReward was given, a video finished after that is still paid.
 */
#include "ui/ads/VideoScreens.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"

namespace pellow {
namespace {

constexpr auto RewardTitle = "Reward";
constexpr auto NoVideoTitle = "Video Ad";
constexpr auto NoVideoText = "Video is unavailable at the momemt.\nPlease retry later.";
constexpr auto OfferPlacement = "OfferWall";

}  // namespace

// ---- VideoAd

void VideoAd::Init(const VideoAdData& data) {
    data_ = data;
    rewardConfirmed_ = false;
    // A timeout is passed on as a Failure, so both take one path. lateReward depends on the same
    // test that onRewardEarned() makes before paying, so a reward left to others is not paid late
    // either.
    video().begin({.placement = data.placement,
                   .onStatus = [this](int status) { videoAdCallBack(status); },
                   .onTimeout = [this] { videoAdCallBack(Constants::Failure); },
                   .onGiveUp = [this] { pop(); },
                   .lateReward = paysRewardType() ? std::optional(data.rewardType) : std::nullopt});
}

void VideoAd::videoAdCallBack(int status) {
    if (status == Constants::Success) {
        onRewardEarned();
    } else if (status == Constants::Failure && !data_.rewardHandledByCaller) {
        showVideoError();
    } else if (status == Constants::Failure || status == Constants::VideoClosedBeforePlay) {
        // A Failure gets here only if the caller handles the reward itself, and it is then
        // answered without a dialog. VideoPlayStarts matches no branch, and the screen stays up.
        pop();
    }
}

void VideoAd::onRewardEarned() {
    // A second Success finds the flag already raised and pays nothing more.
    if (std::exchange(rewardConfirmed_, true)) {
        return;
    }
    const auto reward = paysRewardType() ? AppManager::instance().giveReward(data_.rewardType) : std::nullopt;
    if (reward) {
        video().showReward({RewardTitle, reward->msg, Align::MiddleCenter, popper()});
    } else if (!data_.rewardHandledByCaller && data_.isFromDR && data_.ShowInfoDialog) {
        showDailyReward();
    } else {
        // Nothing is left to show, and the caller hears true because rewardConfirmed_ is set.
        pop();
    }
}

void VideoAd::showDailyReward() {
    const UserDailyReward day = data_.dailyRewardObj;
    const bool paidAlready = data_.userType == DailyRewardType::VideoAdBasedUser;
    video().showReward({RewardTitle, paidAlready ? day.confMsg : day.rvConfMsg, Align::MiddleCenter, popper()});
    // A VideoAdBasedUser only reads confMsg here. Other users read rvConfMsg and are given the
    // day's reward now.
    if (!paidAlready) {
        AppManager::instance().GiveDailyRewardNew(day, true);
    }
}

void VideoAd::showVideoError() {
    // A Failure may still follow the timeout. showError() ends the wait, so the second report
    // stops here.
    if (!video().waitingForResp()) {
        return;
    }
    AdsManager::videoFailed();
    if (!data_.isFromDR) {
        showUnavailable(NoVideoTitle, NoVideoText);
        return;
    }
    const std::string DRMsg = data_.requireRewardCompletion ? "Please retry later." : "Thanks for playing!";
    const bool madeUp = AdsManager::instance().showInterstitialForDR(AdPlacements::DailyReward);
    // If the interstitial call returns false and completion is required, the text reads "No Ad
    // available." above "Please retry later."; if it returns true, the first line is dropped.
    video().showError(ScreenType::InfoDialogSmall,
                      {RewardTitle, madeUp ? DRMsg : "No Ad available.\n" + DRMsg, Align::MiddleCenter, popper()});
}

void VideoAd::pop() {
    // end() leaves an error dialog standing, so it has to be withdrawn separately.
    video().withdrawError();
    video().end();
    // False only when the reward was required and not earned. An unwatched video that required
    // nothing also answers true.
    const bool answer = rewardConfirmed_ || !data_.requireRewardCompletion;
    guarded("a video's callback", [&] { std::exchange(data_.onPop, {})(answer); });
    close();
}

// ---- VideoAdStatusBack

void VideoAdStatusBack::Init(const VideoAdStatusBackData& data) {
    onPop_ = data.onPop;
    isVideoCompleted_ = false;
    video().begin({.placement = data.placement,
                   .delay = 0.5s,
                   .onStatus = [this](int status) { videoAdCallBack(status); },
                   .onTimeout = [this] { showVideoError(); },
                   .onGiveUp = [this] { pop(); }});
}

void VideoAdStatusBack::videoAdCallBack(int status) {
    if (status == Constants::Failure) {
        showVideoError();
    } else if (status != Constants::VideoPlayStarts) {
        // Success answers the caller with true, and what remains, such as VideoClosedBeforePlay,
        // with false.
        isVideoCompleted_ = status == Constants::Success;
        pop();
    }
}

void VideoAdStatusBack::showVideoError() {
    if (!video().waitingForResp()) {
        return;
    }
    // The caller is answered beneath the dialog, unless the video has started after all.
    pellow::after(whileOpen(), 0.2s, [this] {
        // A video that starts within the 0.2 s makes waitingForResp() true again, and the screen
        // then stays to receive its result.
        if (!video().waitingForResp()) {
            pop();
        }
    });
    showUnavailable(NoVideoTitle, NoVideoText);
}

void VideoAdStatusBack::pop() {
    // An error dialog is not withdrawn here, so it can stay up after the caller has its answer.
    video().end();
    guarded("a video's callback", [this] { std::exchange(onPop_, {})(isVideoCompleted_); });
    close();
}

// ---- OfferWallManager

void OfferWallManager::Init(const offerWallManagerData& data) {
    onPop_ = data.onPop;
    const auto timedOut = [this] {
        logInfo("Info Panel Called from wait4VideoStart()");
        showVideoError();
    };
    video().begin({.placement = OfferPlacement,
                   .onStatus = [this](int status) { videoAdCallBack(status); },
                   .onTimeout = timedOut,
                   .onGiveUp = [this] { pop(); },
                   .lateReward = RewardTypes::OFFERWALL});
}

void OfferWallManager::videoAdCallBack(int status) {
    switch (status) {
        case Constants::Success:
            logInfo("VideoFinished");
            payReward();
            break;
        case Constants::VideoPlayStarts:
            logInfo("VideoPlayStarts");
            break;
        case Constants::Failure:
            logInfo("VideoFail");
            showVideoError();
            break;
        default:
            logInfo("VideoClosedBeforePlay");
            pop();
    }
}

void OfferWallManager::payReward() {
    const auto reward = AppManager::instance().giveReward(RewardTypes::OFFERWALL);
    // Without a reward there is no message to show, so the screen closes directly.
    if (!reward) {
        pop();
        return;
    }
    logInfo("reward.qty{}", reward->hints);
    video().showReward({"REWARD", reward->msg, Align::MiddleCenter, popper()});
}

void OfferWallManager::showVideoError() {
    if (video().waitingForResp()) {
        AdsManager::videoFailed();
        showUnavailable("Special Offer", "Special Offer is unavailable at the momemt.\nPlease retry later.");
    }
}

void OfferWallManager::pop() {
    video().withdrawError();
    video().end();
    // The callback takes no argument, so the caller learns that the offer is over but not whether
    // it was paid.
    guarded("the offer wall's callback", [this] { std::exchange(onPop_, {})(); });
    close();
}

}  // namespace pellow
