#pragma once

#include "services/economy/MilestoneCycle.h"
#include "ui/kit/Kit.h"

namespace pellow {

class DRManagerNew;
class MilestoneBubble;

/// The strip of chests over the calendar. One that can be claimed hops; any other tells what it holds when tapped.
class DailyRewardMilestones : public Component {
public:
    DailyRewardMilestones(DRManagerNew& rewardManager, MilestoneBubble& bubble)
        : rewardManager_(rewardManager), bubble_(bubble) {}

    void ConfigureCycle(int year, int month, int claimedDailyRewards, const std::string& userId);
    /// Pays a chest and shows it open. Answers where its coins set out from, or null when it cannot be claimed.
    const Node* claim(int index);
    void OnChestClick(int index);
    void ShowMilestone(int index);
    /// Closes the bubble at once, so that it does not greet the next opening of the screen.
    void HideImmediately();

private:
    struct Chest {
        Button* chestButton;
        Image* bounceTarget;
        Node* glow;
        Node* claimedTick;
        Box* stop;
        Text* dayLabel;
        bool isClaimable = false;
    };

    void onCreate() override;
    Chest buildChest(int index);
    void lateUpdate() override;
    float shareOfTrack(int days) const;
    bool isChest(int index) const { return index >= 0 && index < std::ssize(chests_); }

    void RefreshChestStates();
    void ResetChestAnimation();
    void AnimateEligibleChests();

    DRManagerNew& rewardManager_;
    MilestoneBubble& bubble_;
    MilestoneCycle cycle_;
    std::vector<Chest> chests_;
    kit::ProgressBar* track_ = nullptr;
    Text* checkIns_ = nullptr;
    int dailyClaims_ = 0;
    bool visualCycleCurrent_ = false;
    Seconds bounceStartedAt_{};
};

}  // namespace pellow
