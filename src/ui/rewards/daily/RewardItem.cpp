/*
 * Draws one day's cell from three pieces of state: the reward's state, whether the cell is
 * selected, and whether the click pulse has finished. `SetState` picks the colours and the visible
 * parts and then passes through `SetSelected`, so that a day which is no longer on offer cannot
 * stay selected. Both end in `UpdateMissedIndicator`, which the pulse also calls when it starts
 * and when it finishes.
 */
#include "ui/rewards/daily/RewardItem.h"

#include "ui/rewards/daily/DailyRewardScreenLayout.h"

namespace pellow {
namespace {

constexpr float ClickScale = 1.06F;
constexpr Seconds ScaleUpDuration = 0.09s;
constexpr Seconds ScaleDownDuration = 0.13s;
constexpr float Radius = 26;

struct Look {
    kit::Tone face;
    Color dayInk;
    Color amountInk;
};

Look lookOf(RewardState state) {
    switch (state) {
        case RewardState::Unlocked:
            return {kit::Violet, kit::TextColor, kit::TextColor};
        case RewardState::Claimed:
            // No inks are given, because `SetState` hides both texts on a claimed day.
            return {kit::Green};
        case RewardState::Expired:
            return {{kit::Slate.face, kit::Slate.face}, kit::QuietText, kit::TextColor};
        default:
            return {{kit::WellColor, kit::WellColor}, kit::QuietText, kit::QuietText};
    }
}

}  // namespace

void RewardItem::onCreate() {
    selectionButton_ = &node().add<Button>([this] { OnSelected(); });
    face_ = &node().spawn<Box>("Face", kit::WellColor, Radius);
    Node& face = face_->node().stretch({.left = 3, .right = 3});

    dayNumberText_ = &kit::label(face, "", DailyRewardScreenLayout::SmallestText, kit::QuietText, Align::MiddleLeft);
    dayNumberText_->node().dockTop(46, 0, 14);
    coinObj_ = &kit::picture(face, "coin", 50).node().setOffset({0, 4});
    rewardAmountText_ = &kit::label(face, "", kit::TextSize::Small);
    rewardAmountText_->node().dockBottom(48, 2, 6);
    claimedState_ = &kit::icon(face, "check", 84).node();

    Box& highlight = face.spawn<Box>("Highlight", Color::Clear, Radius + 4).setOutline(7, kit::Gold.face);
    selectionHighlight_ = &highlight.node().stretch(Insets::all(-4));
    missedIndicator_ = &face.spawn<Box>("Missed", kit::Red.face, Box::Round).node();
    kit::icon(missedIndicator_->place(Anchor::TopRight, {-6, -6}, {36, 36}), "play_arrow", 28);
}

// Needs the nodes made in `onCreate`. The selection is cleared last, because `SetState` alone
// would keep an earlier one if the new state is on offer.
void RewardItem::Init(int dayId, int amount, RewardState initialState) {
    dayIndex_ = dayId;
    dayNumberText_->setText(std::to_string(dayId));
    SetRewardAmount(amount);
    SetState(initialState);
    SetSelected(false);
}

void RewardItem::SetRewardAmount(int amount) {
    rewardAmountText_->setText(std::to_string(amount));
}

void RewardItem::SetState(RewardState newState) {
    state_ = newState;
    const Look look = lookOf(state_);
    const bool isClaimed = state_ == RewardState::Claimed;
    face_->setGradient(look.face.face, look.face.edge);
    dayNumberText_->setColor(look.dayInk).node().setActive(!isClaimed);
    rewardAmountText_->setColor(look.amountInk).node().setActive(!isClaimed);
    coinObj_->setActive(!isClaimed);
    claimedState_->setActive(isClaimed);
    selectionButton_->setInteractable(isOnOffer());
    // Applies the selection again under the new state: going from missed to claimed drops it,
    // while going from missed to today's keeps it.
    SetSelected(isSelected_ && isOnOffer());
}

// Deselecting also stops a running pulse and forgets a finished one, so a missed day gets its mark
// back. Selecting leaves the pulse alone, so it may come before or after `PlayClickAnimation`.
void RewardItem::SetSelected(bool selected) {
    if (!selected) {
        ResetClickAnimation();
        selectedAnimationCompleted_ = false;
    }
    isSelected_ = selected;
    UpdateMissedIndicator();
    selectionHighlight_->setActive(selected && isOnOffer());
}

void RewardItem::UpdateMissedIndicator() {
    // On a missed day the mark stays through the pulse and goes only when the pulse has ended with
    // the cell still selected.
    missedIndicator_->setActive(state_ == RewardState::Expired && !(isSelected_ && selectedAnimationCompleted_));
}

void RewardItem::PlayClickAnimation() {
    if (!isOnOffer()) {
        return;
    }
    // A second click in the middle of a pulse starts over from scale 1, rather than running two
    // tweens on the same node.
    ResetClickAnimation();
    selectedAnimationCompleted_ = false;
    UpdateMissedIndicator();
    tween(face_->node()).scaleTo(ClickScale, ScaleUpDuration).ease(Ease::OutQuad).onComplete([this] {
        tween(face_->node()).scaleTo(1, ScaleDownDuration).ease(Ease::InOutQuad).onComplete([this] {
            // The selection is read here, 0.22 seconds after the click, and not when the pulse
            // began.
            selectedAnimationCompleted_ = isSelected_;
            UpdateMissedIndicator();
        });
    });
}

void RewardItem::ResetClickAnimation() {
    cancelTweens(face_->node().setScale(1));
}

}  // namespace pellow
