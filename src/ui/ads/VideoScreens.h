#pragma once

#include "services/MusicController.h"
#include "ui/ads/VideoRequest.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Ads.h"

namespace pellow {

/// A screen that plays one rewarded video. All that shows of it is the loader and its dialogs.
template <class Data>
class VideoScreen : public Screen<Data> {
public:
    /// Plays a status as if the ad service had reported it.
    void testCase(int state) { videoAdCallBack(state); }

protected:
    VideoRequest& video() const { return *video_; }
    /// For a dialog that takes this screen along when it closes.
    Callback<bool> popper() {
        return {this->whileOpen(), [this](bool) { pop(); }};
    }

    void showUnavailable(std::string title, std::string text) {
        video_->showError(ScreenType::InfoDialog, {std::move(title), std::move(text), Align::LowerCenter, popper()});
    }

    virtual void videoAdCallBack(int status) = 0;
    /// Answers the caller, once, and closes.
    virtual void pop() = 0;

private:
    void build() override { video_ = &this->node().template add<VideoRequest>(); }
    void OnBtnBack() override {
        MusicController::playClickEffects();
        pop();
    }
    void CleanUp() override { video_->end(); }

    VideoRequest* video_ = nullptr;
};

/// Plays a video for a reward, which either it or its caller pays.
class VideoAd : public VideoScreen<VideoAdData> {
    void Init(const VideoAdData& data) override;
    void videoAdCallBack(int status) override;
    void pop() override;

    bool paysRewardType() const { return !data_.rewardHandledByCaller && !data_.isFromDR; }
    void onRewardEarned();
    void showDailyReward();
    void showVideoError();

    VideoAdData data_;
    bool rewardConfirmed_ = false;
};

/// Plays a video, and only tells its caller whether it was watched to the end.
class VideoAdStatusBack : public VideoScreen<VideoAdStatusBackData> {
    void Init(const VideoAdStatusBackData& data) override;
    void videoAdCallBack(int status) override;
    void pop() override;

    void showVideoError();

    Callback<bool> onPop_;
    bool isVideoCompleted_ = false;
};

/// Plays the video of the special offer and pays its reward.
class OfferWallManager : public VideoScreen<offerWallManagerData> {
    void Init(const offerWallManagerData& data) override;
    void videoAdCallBack(int status) override;
    void pop() override;

    void payReward();
    void showVideoError();

    Callback<> onPop_;
};

}  // namespace pellow
