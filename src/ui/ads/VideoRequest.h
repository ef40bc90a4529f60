#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/shell/ScreenType.h"
#include "ui/shell/records/Dialogs.h"

namespace pellow {

/// What every screen that plays a rewarded video has to do: it puts up the loader, silences the music, asks for the
/// video and watches that it starts. However the screen goes, the music comes back as it was.
class VideoRequest : public Component {
public:
    struct Plan {
        std::string placement;
        /// From the loader's opening to the request.
        Seconds delay = 0.4s;
        /// Each status of AdsManager::showRewardBaseAd.
        std::function<void(int)> onStatus;
        /// No status has come in time.
        std::function<void()> onTimeout;
        /// The player has closed the loader.
        std::function<void()> onGiveUp;
        /// The RewardTypes value to pay without a word, should the video be watched after `end` or after the scene.
        std::optional<int> lateReward;
    };

    void begin(Plan plan);
    /// Takes away the loader, restores the music and drops whatever is still to come. An error dialog stays.
    void end();

    /// The request is out, and has neither failed nor been given up.
    bool waitingForResp() const { return waitingForResp_; }
    /// Replaces the loader with a dialog that says why there is no video, and restores the music. A video that starts
    /// after all takes the dialog away.
    void showError(ScreenType dialog, InfoData info);
    void withdrawError();
    /// Replaces the loader with the small dialog that says what was earned.
    void showReward(InfoData info);

private:
    void onDestroy() override { restoreMusicSettings(); }

    void send();
    void receive(int status);
    void showDialog(ScreenType dialog, InfoData info);
    void closeLoader();
    void silenceMusic();
    void restoreMusicSettings();

    Plan plan_;
    /// Owns what belongs to one run from `begin` to `end`.
    Owner run_;
    RoutineHandle videoStartTimeoutRef_;
    /// The player's own setting.
    bool musicStatus_ = false;
    bool musicSilenced_ = false;
    bool waitingForResp_ = false;
    bool loaderUp_ = false;
    std::optional<ScreenType> errorOnTop_;
};

}  // namespace pellow
