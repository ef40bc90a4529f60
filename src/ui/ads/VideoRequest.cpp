#include "ui/ads/VideoRequest.h"

#include "base/Log.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "model/records/Rewards.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {
namespace {

constexpr Seconds StartTimeout = 8s;

void setMusic(bool on) {
    Utillites::setMusicForNow(on);
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
}

}  // namespace

void VideoRequest::begin(Plan plan) {
    plan_ = std::move(plan);
    musicStatus_ = globals().gameSettings.music;
    loaderUp_ = true;
    pushScreen(ScreenType::Loader, LoaderData{{run_, [this](bool) { plan_.onGiveUp(); }}});
    pellow::after(run_, plan_.delay, [this] { send(); });
    videoStartTimeoutRef_ = pellow::after(run_, StartTimeout, plan_.onTimeout);
    // The settings are loaded again shortly after every ad, which must not start the music under the next one.
    EventBusManager::subscribe(EvtType::MusicSettingChange, run_, [this] {
        if (musicSilenced_ && globals().gameSettings.music) {
            setMusic(false);
        }
    });
}

void VideoRequest::end() {
    run_.renew();
    waitingForResp_ = false;
    closeLoader();
    restoreMusicSettings();
}

void VideoRequest::send() {
    silenceMusic();
    waitingForResp_ = true;
    // A video that is on its way cannot be called back, so its statuses may outlive the run and the scene.
    const auto route = [self = Weak<VideoRequest>(*this), run = run_.lifetime(), late = plan_.lateReward](int status) {
        logInfo("videoAdCallBack() status: {}", status);
        if (self && status != Constants::Failure) {
            self->withdrawError();
        }
        if (self && run.alive()) {
            self->receive(status);
        } else if (late && status == Constants::Success) {
            AppManager::instance().giveReward(*late);
        }
    };
    AdsManager& ads = AdsManager::instance();
    ads.showRewardBaseAd(plan_.placement, {ads, route});
}

void VideoRequest::receive(int status) {
    videoStartTimeoutRef_.stop();
    if (status == Constants::VideoPlayStarts) {
        // One that starts late finds the wait given up and the music back on.
        waitingForResp_ = true;
        silenceMusic();
    }
    plan_.onStatus(status);
}

void VideoRequest::showError(ScreenType dialog, InfoData info) {
    waitingForResp_ = false;
    restoreMusicSettings();
    errorOnTop_ = dialog;
    info.onPop = {*this, [this, onPop = info.onPop](bool value) {
                      errorOnTop_.reset();
                      onPop(value);
                  }};
    showDialog(dialog, std::move(info));
}

void VideoRequest::withdrawError() {
    if (const auto dialog = std::exchange(errorOnTop_, std::nullopt)) {
        popScreen(*dialog);
    }
}

void VideoRequest::showReward(InfoData info) {
    showDialog(ScreenType::InfoDialogSmall, std::move(info));
}

void VideoRequest::showDialog(ScreenType dialog, InfoData info) {
    closeLoader();
    // The screen waits for this dialog to close, which it never would if the dialog were open for someone else.
    if (isScreenOpen(dialog)) {
        info.onPop(false);
    } else {
        pushScreen(dialog, std::move(info));
    }
}

void VideoRequest::closeLoader() {
    if (std::exchange(loaderUp_, false)) {
        popScreen(ScreenType::Loader);
    }
}

void VideoRequest::silenceMusic() {
    if (!std::exchange(musicSilenced_, true)) {
        setMusic(false);
    }
}

void VideoRequest::restoreMusicSettings() {
    if (std::exchange(musicSilenced_, false)) {
        setMusic(musicStatus_);
    }
}

}  // namespace pellow
