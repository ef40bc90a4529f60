#pragma once

#include "base/Instance.h"
#include "base/Signal.h"
#include "engine/scene/Node.h"

namespace pellow {

class PickerWheel;
class PowerupsValueSpriteSelector;

/// A hint button and a time-freeze button with the counts held. When hints are added, the hint button comes forward
/// and its count rolls up. Add it to a node that covers the canvas.
class HintsAnimationManager : public Component, public Instance<HintsAnimationManager> {
public:
    /// The count of a player whose hints never run out.
    static constexpr int Unlimited = -1;

    void updateHints(int hints) { updateHintsWithoutAnim(hints); }
    void updateHintsWithoutAnim(int hints);
    void updatePauses(int pauses);
    /// Rolls from `NoOfHints` up by `addNumber`, and takes all touches meanwhile. It replaces a roll that is running.
    void startHintsAnimation(int NoOfHints, int addNumber);
    int currentHintsCount() const { return currentHintsCount_; }

    Signal<> onBtnHintClickCallback;
    Signal<> onBtnPauseClickCallback;

private:
    void onCreate() override;

    void setNotificationImages();
    Routine roll(int NoOfHints, int addNumber);
    void moveHintsButton(Vec2 offset, float scale, Seconds duration);

    Node* disableTouch_ = nullptr;
    Node* hintsButton_ = nullptr;
    Node* hintsBadge_ = nullptr;
    PickerWheel* picker_ = nullptr;
    PowerupsValueSpriteSelector* pausesBadge_ = nullptr;
    int currentHintsCount_ = 0;
};

}  // namespace pellow
