/*
 * Moves a hand back and forth over the maze to show a swipe. Both the single demonstration and the
 * tour go through swipe(), which looks up the way and starts a looping tween on the component's
 * own node. Hiding cancels that tween.
 */
#include "ui/tournament/MazeDemoHand.h"

#include "engine/motion/Tween.h"
#include "ui/kit/Basics.h"

namespace pellow {
namespace {

struct Way {
    MazeSwipe direction;
    Vec2 heading;
    const char* arrow;
    /// How long the tour waits before it shows this way.
    Seconds tourDelay;
};
/// In the order of the tour.
constexpr Way Ways[] = {{MazeSwipe::Right, {1, 0}, "arrow_forward", 0.5s},
                        {MazeSwipe::Down, {0, -1}, "arrow_downward", 1.5s},
                        {MazeSwipe::Up, {0, 1}, "arrow_upward", 3s},
                        {MazeSwipe::Left, {-1, 0}, "arrow_back", 2s}};

}  // namespace

void MazeDemoHand::onCreate() {
    kit::picture(node(), "hand", 200).node().setPivot({0.40F, 0.96F});
    arrow_ = &kit::icon(node(), "", 90, kit::Gold.face);
    hideDemoAnimation();
}

void MazeDemoHand::showDemoAnimation(MazeSwipe direction) {
    swipe(direction, 75, 0s, 0.8s);
}

void MazeDemoHand::hideDemoAnimation() {
    cancelTweens(node());
    node().setActive(false);
}

void MazeDemoHand::showDemo() {
    hideDemoAnimation();
    // After the last way, the hand just stays hidden.
    if (tourStep_ < std::size(Ways)) {
        const Way& way = Ways[tourStep_++];
        swipe(way.direction, 300, way.tourDelay, 1.6s);
    }
}

void MazeDemoHand::swipe(MazeSwipe direction, float reach, Seconds delay, Seconds duration) {
    const Way* way = std::ranges::find(Ways, direction, &Way::direction);
    if (way == std::end(Ways)) {
        return;
    }
    // The old loop must end first, or two tweens would move the same node.
    hideDemoAnimation();
    arrow_->setIcon(way->arrow).node().setPosition({0, 70});
    // To the right with a reach of 75, the hand travels from -75 to 75.
    node().setPosition(way->heading * -reach);
    // The node is activated when the tween starts, so it stays hidden through the delay.
    tween(node()).moveTo(way->heading * reach, duration).delay(delay).loop().onStart([this] {
        node().setActive(true);
    });
}

}  // namespace pellow
