/*
 * Moves a picture of a hand between pairs of dots. `showDemo` lists the dots' tiles, `stroke`
 * animates one pair, and `onDemoAnimationCompleted` decides whether to repeat it. A touch stops
 * the hand, and the lift looks for the next free pair. `startPos_` says which pair is shown, and
 * `isAnimRunning_` keeps strokes from overlapping. `showDemo` has to run before the others, as it
 * sets the grid they read.
 */
#include "ui/game/hud/DemoHand.h"

#include <algorithm>

#include "ui/board/BoardView.h"
#include "ui/game/board/GridScript.h"
#include "ui/kit/Kit.h"

namespace pellow {
namespace {

constexpr Vec2 Fingertip{0.40F, 0.96F};
constexpr Seconds Pause = 0.2s;
constexpr Seconds FirstStroke = 1.5s;
constexpr Seconds RepeatedStroke = 1.8s;
constexpr int Repeats = 2;

}  // namespace

Node& DemoHand::addHand(Node& parent) {
    return kit::picture(parent, "hand", 220).node().setPivot(Fingertip);
}

void DemoHand::onCreate() {
    hand_ = &addHand(node()).setActive(false);
}

void DemoHand::showDemo(const GridScript& grid) {
    grid_ = &grid;
    const Level& level = grid.levelData();
    for (const Dot& dot : level.dots) {
        dotTiles_.push_back(level.id(dot.position));
    }
    std::ranges::stable_sort(dotTiles_, {}, [&](int tileId) { return level.row(tileId); });
    // The highest row number comes first, and dots of equal row end up in reverse order. Dots 0 to
    // 3 in rows 4, 1, 4, 1 are listed as 2, 0, 3, 1, so the pairs are 2 with 0 and 3 with 1.
    std::ranges::reverse(dotTiles_);
    stroke(Pause, FirstStroke);
}

void DemoHand::stroke(Seconds delay, Seconds duration) {
    // Covers a level with fewer than two dots, and the empty list left by `finish`.
    if (startPos_ >= dotTiles_.size()) {
        return;
    }
    // Set before the delay has passed, so a touch during the pause also stops the stroke.
    isAnimRunning_ = true;
    // The cells are asked at every step, so the hand stays on them when the window is resized.
    const auto moveHand = [this](float share) {
        const Vec2 from = grid_->view().cell(dotTiles_[startPos_]).worldPosition();
        const Vec2 to = grid_->view().cell(dotTiles_[startPos_ - 1]).worldPosition();
        hand_->setWorldPosition(from + (to - from) * share);
    };
    hand_->setActive(true);
    moveHand(0);
    tween(*this).value(0, 1, duration, moveHand).delay(delay).onComplete([this] { onDemoAnimationCompleted(); });
}

void DemoHand::onDemoAnimationCompleted() {
    // The counter reaches 1 and 2 after the first two strokes, which are repeated, and 3 after the
    // third, which ends the round.
    if (++demoAnimCounter_ <= Repeats && !isPointerDown_) {
        stroke(0s, RepeatedStroke);
    } else {
        demoAnimCounter_ = 0;
        rest();
    }
}

void DemoHand::rest() {
    isAnimRunning_ = false;
    cancelTweens(*this);
    hand_->setActive(false);
}

void DemoHand::mouseDown() {
    if (isAnimRunning_) {
        isPointerDown_ = true;
        rest();
    }
}

void DemoHand::mouseUp() {
    isPointerDown_ = false;
    after(Pause, [this] { showNextPair(); });
}

void DemoHand::showNextPair() {
    const auto isFree = [this](std::size_t index) { return !grid_->board().tile(dotTiles_[index]).isUsed; };
    // Pairs end at the odd indices 1, 3, 5 and so on. The loop stops at the first free pair,
    // because `stroke` sets `isAnimRunning_`.
    for (std::size_t i = 1; i < dotTiles_.size() && !isAnimRunning_; i += 2) {
        if (isFree(i) && isFree(i - 1)) {
            startPos_ = i;
            stroke(Pause, FirstStroke);
        }
    }
}

void DemoHand::waitForNextDemoAnimation() {
    if (isPointerDown_ || isAnimRunning_) {
        // Looks again every five seconds until neither the finger nor the hand is busy.
        after(5s, [this] { waitForNextDemoAnimation(); });
    } else {
        demoAnimCounter_ = 0;
        stroke(0s, RepeatedStroke);
    }
}

void DemoHand::finish() {
    rest();
    // With no tiles left, a delayed call that is still pending finds nothing to show.
    dotTiles_.clear();
}

}  // namespace pellow
