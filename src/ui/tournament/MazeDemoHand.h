#pragma once

#include "engine/widgets/Icon.h"
#include "puzzle/Maze.h"

namespace pellow {

/// The hand that shows which way to swipe in the first maze.
class MazeDemoHand : public Component {
public:
    /// Swipes that way until it is hidden. A direction that does not move changes nothing.
    void showDemoAnimation(MazeSwipe direction);
    void hideDemoAnimation();
    /// Takes the next step of a tour: right, down, up, left, and then away.
    void showDemo();

private:
    void onCreate() override;
    void swipe(MazeSwipe direction, float reach, Seconds delay, Seconds duration);

    Icon* arrow_ = nullptr;
    std::size_t tourStep_ = 0;
};

}  // namespace pellow
