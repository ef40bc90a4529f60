/*
 * One coroutine drives the bubble from opening to closing. `show` records the wanted anchor,
 * amount and deadline, and starts `ShowBubble` only if it is not already running; that routine
 * compares `requested_` with `displayed_` to decide whether to hold, close or reopen elsewhere.
 * `ApplyAnimation` turns the eased progress into scale and alpha, while `UpdateBubblePosition`
 * keeps the bubble over its anchor.
 */
#include "ui/rewards/daily/MilestoneBubble.h"

#include "base/Clock.h"

namespace pellow {
namespace {

constexpr Seconds VisibleTime = 2s;
constexpr Seconds PopDuration = 0.28s;
constexpr Seconds DismissDuration = 0.2s;
constexpr float BubbleWidthRatio = 0.31F;
constexpr float BubbleAspectRatio = 2.0700636F;
constexpr float AnchorGap = 10;
constexpr float EdgePadding = 12;
constexpr float TailHeight = 28;

Seconds now() {
    return Clock::instance().monotonic();
}

}  // namespace

void MilestoneBubble::onCreate() {
    // The bubble follows the place of the chest it tells of.
    setNeedsFrames(false);
    rewardBubble_ = &node().addChild("Bubble").setPivot(Anchor::Bottom);
    tail_ = &rewardBubble_->spawn<Box>("Tail", Color::White, 8).node();
    tail_->setAnchor(Anchor::Bottom).setSize({48, 48}).setRotation(45);
    Node& body = rewardBubble_->spawn<Box>("Body", Color::White, kit::Corner).node().stretch({.bottom = TailHeight});
    rewardAmount_ = &kit::coinAmount(body, "", kit::TextSize::Heading, kit::WellColor);
    HideImmediately();
}

void MilestoneBubble::show(const Node& anchor, int coins) {
    requested_ = &anchor;
    requestedCoins_ = coins;
    holdUntil_ = now() + VisibleTime;
    if (!bubbleRoutine_.running()) {
        bubbleRoutine_ = start(ShowBubble());
    }
}

// Clears both pointers, so that a later `show` for the same anchor differs from `displayed_` and
// opens again. It touches `rewardBubble_`, so `onCreate` may call it only once that node exists.
void MilestoneBubble::HideImmediately() {
    bubbleRoutine_.stop();
    requested_ = displayed_ = nullptr;
    ApplyAnimation(0);
    rewardBubble_->setActive(false);
}

Routine MilestoneBubble::ShowBubble() {
    while (requested_ != displayed_) {
        displayed_ = requested_;
        rewardAmount_->setText(std::to_string(requestedCoins_));
        rewardBubble_->setActive(true);
        UpdateBubblePosition();
        co_await AnimateBubble(true);
        // The hold is counted afresh from the end of the pop, so the opening animation does not
        // eat into the two seconds.
        holdUntil_ = now() + VisibleTime;
        while (requested_ == displayed_ && now() < holdUntil_) {
            co_await nextFrame();
        }
        co_await AnimateBubble(false);
        rewardBubble_->setActive(false);
    }
    requested_ = displayed_ = nullptr;
}

Routine MilestoneBubble::AnimateBubble(bool opening) {
    const Seconds begin = now();
    const Seconds duration = opening ? PopDuration : DismissDuration;
    for (float share = 0; share < 1; share = static_cast<float>((now() - begin) / duration)) {
        ApplyAnimation(PopEase(opening ? share : 1 - share));
        co_await nextFrame();
    }
    // The last frame seldom falls exactly on the duration, so the end value is set outright.
    ApplyAnimation(opening ? 1 : 0);
}

// A cubic that gives 0 at 0 and 1 at 1. Halfway it is already at about 1.04, and it peaks near
// 1.07 before settling.
float MilestoneBubble::PopEase(float progress) {
    const float left = progress - 1;
    return 1 + 2.35F * left * left * left + 1.35F * left * left;
}

void MilestoneBubble::ApplyAnimation(float scale) {
    rewardBubble_->setScale(std::max(0.0F, scale)).setAlpha(std::clamp(scale, 0.0F, 1.0F));
}

void MilestoneBubble::UpdateBubblePosition() {
    if (!displayed_) {
        return;
    }
    const Rect room = node().rect().inset(EdgePadding);
    const float width = std::max(std::min(node().width() * BubbleWidthRatio, room.width), 1.0F);
    const float height = width / BubbleAspectRatio;
    const Vec2 point = node().toLocal(displayed_->worldRect().pointAt(Anchor::Top));
    // Keeps the whole bubble inside the padded room. With a left edge of 12, a width of 300 and an
    // anchor at 100, the centre moves to 162, and the tail shifts by -62 to stay under the anchor.
    const float x = std::max(room.x + width / 2, std::min(point.x, room.max().x - width / 2));
    rewardBubble_->setSize({width, height}).setPosition({x, std::min(point.y + AnchorGap, room.max().y - height)});
    tail_->setOffset({point.x - x, TailHeight + 4});
}

}  // namespace pellow
