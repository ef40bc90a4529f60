#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pellow {

class GridScript;

/// Teaches the stroke on the first level: a hand slides from a dot to its partner three times, gives way to the
/// player's finger, and after each lift shows the next pair that is still free.
class DemoHand : public Component {
public:
    /// The stored setting that exists once the level has been solved with the hand.
    static constexpr auto DoneKey = "DemoDone";

    /// The picture of a hand, with its pivot on the fingertip.
    static Node& addHand(Node& parent);

    /// The dots are paired from the top row down, two by two. A level with fewer than two shows nothing.
    void showDemo(const GridScript& grid);
    void mouseDown();
    void mouseUp();
    /// Shows the current pair again, as soon as the finger and the hand are both at rest.
    void waitForNextDemoAnimation();
    /// Hides the hand for good.
    void finish();

private:
    void onCreate() override;

    void showNextPair();
    void stroke(Seconds delay, Seconds duration);
    void onDemoAnimationCompleted();
    void rest();

    const GridScript* grid_ = nullptr;
    Node* hand_ = nullptr;
    std::vector<int> dotTiles_;
    /// The index in `dotTiles_` at which the stroke starts; it ends on the one before.
    std::size_t startPos_ = 1;
    int demoAnimCounter_ = 0;
    bool isPointerDown_ = false;
    bool isAnimRunning_ = false;
};

}  // namespace pellow
