#pragma once

#include "ui/kit/Kit.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Rewards.h"

namespace pellow {

class HandDemoManager;

/// The daily reward as a cloud service keeps it: a row of days, a claim button and a video for more. No service answers
/// its requests at present, so the game opens the calendar instead.
class DailyRewardScreen : public Screen<DailyRewardScreenData> {
public:
    /// Made-up rows, for trying the screen.
    static std::vector<UserDailyReward> test();

    void OnBtnBack() override;
    void btnClaimClick();
    /// The service's answers. The response is a list of UserDailyReward.
    void getDailyRewardCallback(int status, const std::any& response);
    void giveDailyRewardCallback(int status, const std::any& response);

private:
    struct Slot {
        Box* mainImage;
        Text* text;
        Text* timeText;
        Node* tickImage;
    };

    void build() override;
    Slot buildSlot(Node& row, int day);
    void applyTheme();
    void Init(const DailyRewardScreenData& data) override;
    void CleanUp() override;
    void onCallbackErrorDialogPop();

    void loadDailyReward(bool fromLocal);
    void requestList();
    void showLoader();
    void showConnectionError();
    void initRewards();
    void showUnclaimed(int index, bool isFirstUnclaimed);
    void offerClaim(bool offered);
    Routine countDown(Text* timerText);
    void checkAndShowDemo();

    void giveReward(const UserDailyReward& reward);
    void showNextWatchVideoDialog(const UserDailyReward& reward);
    void showVideoAd();
    void showVideoAdMsgBased();

    Box* dialogBackground_ = nullptr;
    std::vector<Text*> themeTextList_;
    std::vector<Slot> slots_;
    Node* hints_ = nullptr;
    Text* totalHintsText_ = nullptr;
    kit::ExButton* bottomBtn_ = nullptr;
    /// The whole row of days, which claims as well.
    Button* btnClaimFullScreen_ = nullptr;
    HandDemoManager* hand_ = nullptr;

    Callback<bool> onPop_;
    std::vector<UserDailyReward> listReward_;
    UserDailyReward availReward_;
    int activeIndex_ = 0;
    bool isVideoBasedReward_ = false;
    RoutineHandle countdown_;
};

}  // namespace pellow
