#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace pellow {

/// A half dial whose swinging needle picks what a video multiplies the level's coins by.
class MultiplierDial : public Component {
public:
    /// `onChanged` hears of the first multiplier and of each new one.
    explicit MultiplierDial(std::function<void(int)> onChanged) : onChanged_(std::move(onChanged)) {}

    /// The angle is in degrees from the middle, in either direction.
    static int multiplierAt(float angle);
    /// How wide the dial draws at its own scale, its lit band standing out included.
    static float span();

    /// Draws the dial `growth` times its own size, and makes its node as much higher.
    void setGrowth(float growth);
    /// Starts the needle from one end.
    void swing();
    /// Stops the needle where it is, and answers its multiplier.
    int lock();

private:
    void onCreate() override;
    void drawFace(Canvas& canvas) const;
    void pointAt(float angle);

    std::function<void(int)> onChanged_;
    Node* face_ = nullptr;
    Node* needle_ = nullptr;
    int multiplier_ = 0;
};

}  // namespace pellow
