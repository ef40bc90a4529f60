#pragma once

#include "ui/kit/Kit.h"
#include "ui/rewards/daily/RewardMonthScreen.h"

namespace pellow {

class DailyRewardMilestones;
class DailyRewardScreenLayout;
class RewardItem;
class WeekGrid;

/// The daily-reward calendar. Today's coins are claimed as they are or doubled by a video, and a missed day's by a
/// video. The rules are in RewardCalendar; the look is in DRManagerNewLook.cpp.
class DRManagerNew : public RewardMonthScreen {
public:
    void SelectReward(RewardItem& cell);
    /// 0 when no day is selected.
    int SelectedRewardDay() const;
    void OnClaimClick();
    void OnClaim2XClick();
    /// Pays a chest of this screen, if it is due and no other claim is under way.
    bool TryClaimMilestone(const DailyRewardMilestones& sender, int index);

    /// Shows these rows in place of the stored month.
    void SetCalendarRewards(std::vector<DailyRewardDef> rewards);
    void FinalizeClaim();
    /// The buttons depend on each other, so each of these three refreshes them all.
    void UpdateVideoAdButtonVisibility() { UpdateClaimControls(); }
    void UpdateClaimButtonState() { UpdateClaimControls(); }
    void UpdateOkayButtonState() { UpdateClaimControls(); }
    /// Shrinks the panel in a window narrower than 9:16.
    void setScreenSize();

private:
    void build() override;
    Node& buildHeader();
    Node& buildTitle();
    Node& buildCalendar();
    Node& buildButtons();

    void Init(const DailyRewardData& data) override;
    void CleanUp() override;
    void showMonth() override;
    void initRewardPanel();
    void placeDays(int emptyCells, int visibleDays);
    void selectFirstOffer();
    void select(RewardItem& cell);
    DailyRewardDef* rewardOfDay(int day);
    RewardItem* cellOfDay(int day) const;

    void UpdateClaimControls();
    Routine watchAdReadiness();
    void setClaimInProgress(bool inProgress);
    void ProcessClaim(int day, int multiplier);
    void ShowVideoAdForDouble(int day);

    Node* drPanel_ = nullptr;
    Text* currentYear_ = nullptr;
    WeekGrid* weekdayGrid_ = nullptr;
    WeekGrid* calendarGrid_ = nullptr;
    std::vector<Node*> calendarPlaceholders_;
    std::vector<RewardItem*> rewardItems_;
    /// Fills the room that a month of fewer than six weeks leaves.
    Node* tip_ = nullptr;
    kit::ExButton* claimBtn_ = nullptr;
    kit::ExButton* rewardedClaimButton_ = nullptr;
    Node* btnOkay_ = nullptr;
    DailyRewardMilestones* milestoneRewards_ = nullptr;
    DailyRewardScreenLayout* layout_ = nullptr;

    RewardItem* currentRewardItem_ = nullptr;
    /// From asking for a video until its answer.
    bool isClaimInProgress_ = false;
    /// The answer to any earlier video is ignored.
    int adRequestVersion_ = 0;
};

}  // namespace pellow
