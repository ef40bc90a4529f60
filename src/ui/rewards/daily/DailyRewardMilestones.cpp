/*
 * Draws a strip of chests along a progress track and lets the player claim them. ConfigureCycle
 * hands the month and the number of claims to cycle_, which decides what is claimed or claimable.
 * RefreshChestStates copies that into the widgets and into the isClaimable flags, which drive the
 * hops in lateUpdate. A tap on a claimable chest goes to rewardManager_, and claim() settles it
 * with cycle_ and redraws; a tap on another unclaimed chest opens the shared bubble.
 */
#include "ui/rewards/daily/DailyRewardMilestones.h"

#include "base/Clock.h"
#include "services/MusicController.h"
#include "ui/rewards/daily/DRManagerNew.h"
#include "ui/rewards/daily/DailyRewardScreenLayout.h"
#include "ui/rewards/daily/MilestoneBubble.h"

namespace pellow {
namespace {

constexpr float BounceHeightRatio = 0.18F;
constexpr double HopDuration = 0.42;
constexpr double BouncePause = 1.2;
constexpr int Hops = 3;
constexpr double HopDecay = 0.7;

constexpr float ChestSize = 180;
constexpr float ChestY = 56;
constexpr Vec2 TrackStart{-420, -76};
constexpr Vec2 TrackSize{820, 28};
constexpr float LabelY = -140;

/// From 0 to 1: three hops, each lower than the last, and a rest.
float hopHeight(Seconds sinceStart) {
    // One round lasts 3 * 0.42 + 1.2 = 2.46 seconds, counted here in hops. At 0.63 seconds that is
    // 1.5 hops: one is done, the second is at its top, and the height is 0.7 * sin(pi / 2) = 0.7.
    // After the third hop the result is 0 until the next round.
    const double hops = std::fmod(sinceStart.count(), Hops * HopDuration + BouncePause) / HopDuration;
    const double done = std::floor(hops);
    return done < Hops ? static_cast<float>(std::pow(HopDecay, done) * std::sin((hops - done) * std::numbers::pi)) : 0;
}

}  // namespace

void DailyRewardMilestones::onCreate() {
    node().add<Box>(kit::CardColor, kit::CardCorner).setOutline(4, kit::CardEdge);
    track_ = &kit::progressBar(node(), TrackSize, kit::Gold.face);
    // The bar is placed by its centre, so half its length is added to keep its left end at
    // TrackStart.
    track_->node().setOffset(TrackStart + Vec2{TrackSize.x / 2, 0});

    checkIns_ = &kit::label(node(), "0", kit::TextSize::Hero, kit::Gold.face);
    checkIns_->node().setWidth(160).setOffset({TrackStart.x + 20, ChestY + 14});
    Text& caption = kit::label(node(), "Check-ins", DailyRewardScreenLayout::SmallestText, kit::QuietText);
    caption.node().setWidth(200).setOffset({TrackStart.x + 20, ChestY - 60});

    for (int index = 0; index < std::ssize(cycle_.milestones); ++index) {
        chests_.push_back(buildChest(index));
    }
    RefreshChestStates();
}

// The picture inside the chest hops, while the button's node stays where it is, so the bubble and
// the node that claim() returns hold still.
DailyRewardMilestones::Chest DailyRewardMilestones::buildChest(int index) {
    const int days = cycle_.milestones[index].days;
    const float x = TrackStart.x + TrackSize.x * shareOfTrack(days);
    Node& chest = node()
                      .addChild("OnChestClick:" + std::to_string(days))
                      .place(Anchor::Center, {x, ChestY}, {ChestSize, ChestSize});
    Node& glow = kit::picture(chest, "rays", ChestSize * 1.55F).setColor(kit::Gold.face).node();
    Image& picture = kit::picture(chest, "chest_closed", ChestSize);

    Box& stop = node().spawn<Box>("Stop", kit::WellColor, Box::Round);
    stop.node().place(Anchor::Center, {x, TrackStart.y}, {56, 56});
    Node& tick = kit::icon(stop.node(), "check", 44).node();
    Text& dayLabel = kit::label(node(), std::to_string(days) + " Days", kit::TextSize::Small);
    dayLabel.node().setWidth(190).setOffset({x, LabelY});
    return {&chest.add<Button>([this, index] { OnChestClick(index); }), &picture, &glow, &tick, &stop, &dayLabel};
}

// A chest stands where the bar's fill arrives on its day: with a last milestone of 28 days, day 7
// gives 0.25 and x = -420 + 820 * 0.25 = -215. The milestones must not be empty, and the last must
// be the largest.
float DailyRewardMilestones::shareOfTrack(int days) const {
    return static_cast<float>(days) / static_cast<float>(cycle_.milestones.back().days);
}

void DailyRewardMilestones::ConfigureCycle(int year, int month, int claimedDailyRewards, const std::string& userId) {
    dailyClaims_ = std::max(claimedDailyRewards, 0);
    // The bounce restarts only when cycle_ answers true; otherwise a repeated call leaves its
    // timing as it was.
    if (cycle_.ConfigureCycle(year, month, claimedDailyRewards, userId)) {
        bubble_.HideImmediately();
        bounceStartedAt_ = Clock::instance().monotonic();
    }
    RefreshChestStates();
}

void DailyRewardMilestones::RefreshChestStates() {
    visualCycleCurrent_ = cycle_.IsCurrentCycle();
    checkIns_->setText(std::to_string(dailyClaims_));
    track_->setValue(shareOfTrack(dailyClaims_));
    for (int index = 0; index < std::ssize(chests_); ++index) {
        Chest& chest = chests_[index];
        const bool isClaimed = cycle_.isClaimed(index);
        chest.isClaimable = cycle_.TryGetClaimableReward(index).has_value();
        chest.chestButton->setInteractable(!isClaimed);
        chest.claimedTick->setActive(isClaimed);
        chest.glow->setActive(chest.isClaimable);
        chest.bounceTarget->setPicture(isClaimed ? "chest_open" : "chest_closed");
        chest.stop->setColor(isClaimed ? kit::Green.face : chest.isClaimable ? kit::Gold.face : kit::WellColor);
        chest.dayLabel->setColor(isClaimed || chest.isClaimable ? kit::TextColor : kit::QuietText);
    }
    // A chest that has just stopped being claimable is skipped by AnimateEligibleChests and would
    // otherwise freeze in mid-hop.
    ResetChestAnimation();
}

void DailyRewardMilestones::ResetChestAnimation() {
    for (const Chest& chest : chests_) {
        chest.bounceTarget->node().setOffset({}).setScale(1);
    }
}

void DailyRewardMilestones::lateUpdate() {
    // A claimable chest bounces, on the clock; the rest follows what the calendar's own work changes.
    if (node().hiddenInTree()) {
        setNeedsFrames(false);
        return;
    }
    // cycle_ may stop being current while the screen is open. The flags are refreshed before the
    // hops, so that they go by the new state.
    if (cycle_.IsCurrentCycle() != visualCycleCurrent_) {
        bubble_.HideImmediately();
        RefreshChestStates();
    }
    AnimateEligibleChests();
    setNeedsFrames(std::ranges::any_of(chests_, &Chest::isClaimable));
}

void DailyRewardMilestones::AnimateEligibleChests() {
    const float height = hopHeight(Clock::instance().monotonic() - bounceStartedAt_);
    for (const Chest& chest : chests_) {
        if (chest.isClaimable) {
            chest.bounceTarget->node()
                .setOffset({0, height * ChestSize * BounceHeightRatio})
                .setScale({1 - 0.05F * height, 1 + 0.08F * height});
        }
    }
}

void DailyRewardMilestones::OnChestClick(int index) {
    // Both the shown tick and cycle_ are asked, so a chest that either of them holds for claimed
    // ignores the tap.
    if (!isChest(index) || chests_[index].claimedTick->active() || cycle_.isClaimed(index)) {
        return;
    }
    MusicController::playClickEffects();
    if (cycle_.TryGetClaimableReward(index)) {
        rewardManager_.TryClaimMilestone(*this, index);
    } else {
        ShowMilestone(index);
    }
}

void DailyRewardMilestones::ShowMilestone(int index) {
    if (isLive() && isChest(index)) {
        bubble_.show(chests_[index].chestButton->node(), cycle_.milestones[index].coins);
    }
}

void DailyRewardMilestones::HideImmediately() {
    bubble_.HideImmediately();
    ResetChestAnimation();
}

const Node* DailyRewardMilestones::claim(int index) {
    if (!cycle_.claim(index)) {
        return nullptr;
    }
    bubble_.HideImmediately();
    RefreshChestStates();
    return &chests_[index].chestButton->node();
}

}  // namespace pellow
