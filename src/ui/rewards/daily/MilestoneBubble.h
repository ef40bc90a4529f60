#pragma once

#include "ui/kit/Kit.h"

namespace pellow {

/// The speech bubble that tells what a chest holds. It takes no touches.
class MilestoneBubble : public Component {
public:
    /// Opens over the anchor. Asked again for the same anchor it stays longer, and for another it closes and reopens
    /// there. The anchor must outlast the bubble.
    void show(const Node& anchor, int coins);
    void HideImmediately();

    /// From 0 to 1, swinging beyond 1 on the way.
    static float PopEase(float progress);

private:
    void onCreate() override;
    void lateUpdate() override { UpdateBubblePosition(); }

    Routine ShowBubble();
    Routine AnimateBubble(bool opening);
    void ApplyAnimation(float scale);
    void UpdateBubblePosition();

    Node* rewardBubble_ = nullptr;
    Node* tail_ = nullptr;
    Text* rewardAmount_ = nullptr;
    RoutineHandle bubbleRoutine_;
    const Node* requested_ = nullptr;
    const Node* displayed_ = nullptr;
    int requestedCoins_ = 0;
    Seconds holdUntil_{};
};

}  // namespace pellow
