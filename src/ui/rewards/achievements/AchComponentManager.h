#pragma once

#include "ui/kit/Kit.h"

namespace pellow {

struct Achievement;

/// One row of the achievements list.
class AchComponentManager : public Component {
public:
    /// `position` counts from 0. The row is shown at full opacity, whatever it was before.
    void show(const Achievement& achv, int position, Color color, kit::Action onClaim);

    Color color() const { return color_; }
    Node& btnClaim() const { return btnClaim_->node(); }

private:
    void onCreate() override;
    void showState(const Achievement& achv);

    Color color_;
    Box* backgroundImage_ = nullptr;
    Icon* leftImage_ = nullptr;
    Text* index_ = nullptr;
    Text* title_ = nullptr;
    Text* achvDesc_ = nullptr;
    Text* reward_ = nullptr;
    Node* rewardPicture_ = nullptr;
    Node* claimedMedal_ = nullptr;
    kit::ExButton* btnClaim_ = nullptr;
    kit::ProgressBar* percentageBar_ = nullptr;
    Text* compPerc_ = nullptr;
};

}  // namespace pellow
