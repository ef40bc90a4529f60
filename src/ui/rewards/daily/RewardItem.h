#pragma once

#include "services/economy/RewardCalendar.h"
#include "ui/kit/Kit.h"

namespace pellow {

/// One day of the reward calendar.
class RewardItem : public Component {
public:
    explicit RewardItem(std::function<void(RewardItem&)> onSelected) : onSelected_(std::move(onSelected)) {}

    void Init(int dayId, int amount, RewardState initialState);
    void SetState(RewardState newState);
    void SetSelected(bool selected);
    void SetRewardAmount(int amount);
    void PlayClickAnimation();
    void ResetClickAnimation();

    int dayIndex() const { return dayIndex_; }
    RewardState state() const { return state_; }
    /// Today's or a missed day, and so one that can be selected.
    bool isOnOffer() const { return state_ == RewardState::Unlocked || state_ == RewardState::Expired; }
    Node& coinObj() const { return *coinObj_; }

private:
    void onCreate() override;
    void onDisable() override { SetSelected(false); }
    void OnSelected() { onSelected_(*this); }
    void UpdateMissedIndicator();

    std::function<void(RewardItem&)> onSelected_;
    Button* selectionButton_ = nullptr;
    /// Everything that is drawn. It pulses apart from the cell, which its button shrinks while held.
    Box* face_ = nullptr;
    Text* dayNumberText_ = nullptr;
    Text* rewardAmountText_ = nullptr;
    Node* coinObj_ = nullptr;
    Node* claimedState_ = nullptr;
    Node* missedIndicator_ = nullptr;
    Node* selectionHighlight_ = nullptr;

    int dayIndex_ = 0;
    RewardState state_ = RewardState::Locked;
    bool isSelected_ = false;
    bool selectedAnimationCompleted_ = false;
};

}  // namespace pellow
