#pragma once

#include "ui/kit/Kit.h"
#include "ui/rewards/daily/RewardMonthScreen.h"

namespace pellow {

class HandDemoManager;

/// The older daily-reward screen: thirty rewards that are claimed one after the other, one a day.
class DailyRewardManager : public RewardMonthScreen {
public:
    void onBtnDailyRewardClick(int index);
    /// The date of the device is trusted.
    static bool isValidDateTime() { return true; }

private:
    struct DayButton {
        Button* button;
        Box* face;
        Node* innerCircle;
        Text* quantity;
        Text* description;

        void paint(const DailyRewardDef& reward, Color shade) const;
    };

    void build() override;
    Text& buildFigure(Node& row, std::string caption);
    DayButton buildDay(int index);
    void buildBanner();
    /// Where a day's button lies from the top of the card, for the rows' pitch in force.
    Vec2 dayOffset(int index) const;
    /// The rows of days share the card's height.
    void layout() override;

    void Init(const DailyRewardData& data) override;
    void CleanUp() override;
    void showMonth() override;
    void initRewardPanel();
    void moveBannerTo(int index);
    bool isWithinReach(int index) const;
    void showCountdown(bool counting);
    void showTotals();
    void showDemo();
    Routine nextRewardUnlockCounter();
    Routine activeBtnHighlight();

    void claim(int index);
    void checkAndShowVideo(int index, bool wantsVideo);
    void onSmallInfoDialogPop(int index);
    void finishClaim(int index);

    Node* drPanel_ = nullptr;
    Node* btnPanel_ = nullptr;
    Node* collectBanner_ = nullptr;
    Text* currentMonth_ = nullptr;
    Text* currentYear_ = nullptr;
    Text* lblNoOfCheckIn_ = nullptr;
    Text* totalHintsText_ = nullptr;
    Text* timerText_ = nullptr;
    Text* collectText_ = nullptr;
    HandDemoManager* hand_ = nullptr;
    std::vector<DayButton> btnArray_;

    Node* currentRewardBtn_ = nullptr;
    float rowPitch_ = 0;
    int checkInCount_ = 0;
    /// The screen closes when the claim's dialog and video are over.
    bool reloadRewards_ = false;
    RoutineHandle countdown_;
    RoutineHandle highlight_;
    /// The runs that the teaching hand has left.
    int noOfAnim_ = 3;
};

}  // namespace pellow
