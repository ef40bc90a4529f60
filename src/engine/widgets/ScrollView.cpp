/*
 * Scrolls a content node under a clipping view by changing one number, scroll_, which only moveTo
 * writes. A drag moves it directly, scrollTo and the wheel glide it with a tween, and after a
 * release without snapping update coasts it frame by frame. These must not pull against each
 * other, so a drag cancels the glide, and scrollTo clears the speed. The limits come from the
 * content's laid-out size, so scrollTo runs a pending layout before it clamps.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Box.h"

namespace pellow {
namespace {

// Applied as a power of the frame time, so that the slowdown does not depend on the frame rate: a
// speed of 1000 falls to 80 after one second.
constexpr float SpeedLeftAfterASecond = 0.08F;
constexpr float StandstillSpeed = 12;
constexpr float OverscrollGive = 0.35F;
constexpr float SpringRate = 14;
constexpr float Negligible = 0.5F;
constexpr float WheelStep = 220;
constexpr Seconds SettleTime = 0.25s;
constexpr float BarWidth = 8;
constexpr float ShortestBar = 80;
/// A text that fits its height keeps up to this much in hand below its last line. Content that runs past the view by
/// no more than that has nothing beyond the view to show: it neither scrolls nor shows a bar.
constexpr float KeptInHand = 2;

}  // namespace

void ScrollView::onCreate() {
    node().setClipping(true);
    content_ = &node().addChild("Content");
    if (vertical_) {
        content_->dockTop(0);
    } else {
        content_->setAnchors(Anchor::BottomLeft, Anchor::TopLeft).setPivot(Anchor::Left).setSize({0, node().height()});
    }
    setDragAxis(vertical_ ? Axis::Vertical : Axis::Horizontal);
    // A finger stops the coasting also when it lands on a row, which keeps the press for itself.
    engine().pointer().onPress.connect(*this, [this](const Touchable* target) {
        if (target && target->node().isWithin(node())) {
            velocity_ = 0;
        }
    });
    onDragBegin.connect(*this, [this](const PointerEvent&) {
        glide_.cancel();
        dragging_ = true;
        velocity_ = 0;
        previousScroll_ = scroll_;
    });
    onDrag.connect(*this, [this](const PointerEvent& event) {
        // Both ends of the step are converted and then subtracted, so that the node's own position
        // cancels out.
        drag(node().toLocal(event.position) - node().toLocal(event.position - event.delta));
    });
    onDragEnd.connect(*this, [this](const PointerEvent&) { letGo(); });
    onWheel.connect(*this, [this](float notches) { turnWheel(notches); });
}

float ScrollView::maxScroll() const {
    const float overrun = along(content_->size()) - viewLength();
    return overrun > KeptInHand ? overrun : 0;
}

float ScrollView::restingScroll() const {
    if (glide_.running()) {
        return glideTarget_;
    }
    return snap_ > 0 && !dragging_ ? clamped(restingPlace(velocity_)) : scroll_;
}

void ScrollView::scrollTo(float scroll, Seconds duration) {
    content_->layoutNow();
    glide_.cancel();
    velocity_ = 0;
    glideTarget_ = clamped(scroll);
    if (duration <= 0s) {
        moveTo(glideTarget_);
        return;
    }
    glide_ = tween(*this)
                 .value(scroll_, glideTarget_, duration, [this](float value) { moveTo(value); })
                 .ease(Ease::OutCubic);
}

void ScrollView::scrollToNode(const Node& target, Seconds duration) {
    content_->layoutNow();
    // The centre is carried up through the parents into the content's space, so the target must
    // lie below the content. There y falls towards the end: a centre at y = -900 in a view 600
    // long asks for 900 - 300 = 600.
    Vec2 center = target.rect().center();
    for (const Node* inner = &target; inner && inner != content_; inner = inner->parent()) {
        center = inner->localTransform().apply(center);
    }
    scrollTo((vertical_ ? -center.y : center.x) - viewLength() / 2, duration);
}

void ScrollView::setBarColor(Color color) {
    if (!bar_) {
        bar_ = &node().spawn<Box>("Bar", color, Box::Round).node();
    }
    bar_->get<Box>()->setColor(color);
    placeBar();
}

void ScrollView::layout() {
    content_->layoutNow();
    // Only a view at rest is clamped at once. One that is held, coasting or gliding has its own
    // way back into range.
    if (!dragging_ && velocity_ == 0 && !glide_.running()) {
        moveTo(clamped(scroll_));
    }
    placeBar();
}

void ScrollView::drag(Vec2 delta) {
    const float step = vertical_ ? delta.y : -delta.x;
    // A step that would end out of range is shortened as a whole: with a limit of 100, a step of
    // 10 from 95 leads to 98.5.
    moveTo(scroll_ + step * (clamped(scroll_ + step) == scroll_ + step ? 1 : OverscrollGive));
}

float ScrollView::restingPlace(float velocity) const {
    // Looks 0.12 seconds ahead: from 130 at speed 900 with steps of 100, 238 rounds to 200. It
    // divides by snap_, so callers first check that this is above 0. The result may be out of
    // range until it is clamped.
    return std::round((scroll_ + velocity * 0.12F) / snap_) * snap_;
}

void ScrollView::letGo() {
    dragging_ = false;
    if (snap_ > 0) {
        scrollTo(restingPlace(velocity_), SettleTime);
    } else if (velocity_ == 0) {
        // Brings a view that was let go past its end back in. With speed left, update coasts
        // instead.
        scrollTo(scroll_, SettleTime);
    }
}

void ScrollView::turnWheel(float notches) {
    if (notches == 0 || dragging_) {
        return;
    }
    // Counting from the end of a running glide lets quick notches add up. A view that snaps moves
    // one step per event, however many notches it reports.
    const float from = glide_.running() ? glideTarget_ : scroll_;
    scrollTo(snap_ > 0 ? (std::round(from / snap_) - std::copysign(1.0F, notches)) * snap_ : from - notches * WheelStep,
             SettleTime);
}

void ScrollView::update() {
    // At rest, what sets it moving again is input, a glide or a layout, which run frames of their own.
    setNeedsFrames(dragging_ || velocity_ != 0 || scroll_ != clamped(scroll_) ||
                   (snap_ > 0 && std::abs(clamped(restingPlace(0)) - scroll_) > Negligible));
    const float seconds = engine().deltaTime();
    if (seconds <= 0) {
        return;
    }
    if (dragging_) {
        // At 60 frames per second the speed moves a third of the way to the newest sample, so it
        // fades while a finger holds still before letting go.
        velocity_ = lerp(velocity_, (scroll_ - previousScroll_) / seconds, std::min(seconds * 20, 1.0F));
        previousScroll_ = scroll_;
        return;
    }
    if (glide_.running()) {
        return;
    }
    if (snap_ <= 0) {
        coast(seconds);
    } else if (const float rest = clamped(restingPlace(0)); std::abs(rest - scroll_) > Negligible) {
        // The glide was cancelled along with every other tween.
        scrollTo(rest, SettleTime);
    }
}

void ScrollView::coast(float seconds) {
    const float beyond = scroll_ - clamped(scroll_);
    if (beyond == 0 && velocity_ == 0) {
        return;
    }
    const float spring = std::exp(-SpringRate * seconds);
    velocity_ *= beyond == 0 ? std::pow(SpeedLeftAfterASecond, seconds) : spring * spring;
    if (std::abs(velocity_) < StandstillSpeed) {
        velocity_ = 0;
    }
    // Past an end the excess shrinks with the spring: with a limit of 100, 120 becomes about 115.8
    // after 1/60 second. An excess of at most Negligible is dropped, so that the view lands
    // exactly on its limit and can rest.
    moveTo(clamped(scroll_) + (std::abs(beyond) > Negligible ? beyond * spring : 0) + velocity_ * seconds);
}

void ScrollView::moveTo(float scroll) {
    // The new value is stored before the signal, so listeners read it from scroll(). An unchanged
    // value raises nothing.
    if (std::exchange(scroll_, scroll) != scroll) {
        content_->setOffset(vertical_ ? Vec2{0, scroll} : Vec2{-scroll, 0});
        placeBar();
        onScroll.emit();
    }
}

void ScrollView::placeBar() {
    // Hiding the bar when there is nothing to scroll also keeps the division by maxScroll() below
    // from meeting 0.
    if (!bar_ || !bar_->setActive(maxScroll() > 0).active()) {
        return;
    }
    const float view = viewLength();
    // A view of 400 with 1200 left to scroll gets a bar of 400 * 400 / 1600 = 100, which starts at
    // 150 when halfway.
    const float length = std::max(view * view / (view + maxScroll()), ShortestBar);
    const float start = (view - length) * clamped(scroll_) / maxScroll();
    if (vertical_) {
        bar_->place(Anchor::TopRight, {-BarWidth, -start}, {BarWidth, length});
    } else {
        bar_->place(Anchor::BottomLeft, {start, BarWidth}, {length, BarWidth});
    }
}

}  // namespace pellow
