/*
 * Turns window pixels into world positions and walks the node tree to find the Touchable
 * concerned. A press runs through press, any number of moves and one finish, which release and
 * cancel share. Listeners may end the press in the midst of an event, so the members are looked at
 * again between emits.
 */
#include "engine/input/Pointer.h"

#include "engine/scene/Engine.h"

namespace pellow {
namespace {

constexpr float ShortestSwipe = 50;

Touchable* liveTouchable(const Node& node) {
    auto* touchable = node.get<Touchable>();
    return touchable && touchable->isLive() ? touchable : nullptr;
}

/// `point` is in the space of the node's parent.
Touchable* hit(const Node& node, Vec2 point) {
    // A scale of zero on either axis has no inverse transform, so it has to be ruled out before
    // the next step.
    if (!node.active() || node.hidden() || !node.touchable() || node.doomed() || node.scale().x == 0 ||
        node.scale().y == 0) {
        return nullptr;
    }
    const Vec2 local = node.localTransform().inverse().apply(point);
    // A clipping node cuts off its children and its own margin; without clipping, children can be
    // hit outside their parent's rectangle.
    if (node.clipping() && !node.rect().contains(local)) {
        return nullptr;
    }
    // Later children lie in front, so they are asked first, and a node itself comes after all of
    // its descendants.
    for (int i = node.childCount() - 1; i >= 0; --i) {
        if (Touchable* inFront = hit(node.child(i), local)) {
            return inFront;
        }
    }
    Touchable* own = liveTouchable(node);
    return own && node.rect().inset(-own->margin()).contains(local) ? own : nullptr;
}

/// The nearest one that `accepts`, from `start` up through its ancestors.
Touchable* nearest(const Touchable* start, const std::function<bool(const Touchable&)>& accepts) {
    for (const Node* node = start ? &start->node() : nullptr; node; node = node->parent()) {
        if (Touchable* touchable = liveTouchable(*node); touchable && accepts(*touchable)) {
            return touchable;
        }
    }
    return nullptr;
}

// A tie counts as vertical: a travel of (30, 30) is a swipe up.
bool mostlyHorizontal(Vec2 travel) {
    return std::abs(travel.x) > std::abs(travel.y);
}

Swipe direction(Vec2 travel) {
    if (mostlyHorizontal(travel)) {
        return travel.x > 0 ? Swipe::Right : Swipe::Left;
    }
    return travel.y > 0 ? Swipe::Up : Swipe::Down;
}

}  // namespace

Touchable* Pointer::hitTest(Vec2 world) {
    const Node& root = engine().root();
    return root.rect().contains(world) ? hit(root, world) : nullptr;
}

void Pointer::press(Vec2 pixel) {
    // A press that is still going on gets its onUp, without a click, before the new one replaces
    // its state.
    cancel();
    const Vec2 position = engine().viewport().toWorld(pixel);
    event_ = {.position = position, .pressPosition = position};
    pressed_ = true;
    dragDecided_ = false;
    // Set without onEnter, so the first move over the same node reports nothing.
    hovered_ = pressedOn_ = hitTest(position);
    onPress.emit(pressedOn_.get());
    if (pressedOn_ && pressedOn_->interactable()) {
        pressedOn_->onDown.emit(event_);
    }
}

void Pointer::move(Vec2 pixel) {
    const Vec2 position = engine().viewport().toWorld(pixel);
    // Position and delta are kept up to date without a press too.
    event_.delta = position - event_.position;
    event_.position = position;
    if (!pressed_) {
        return;
    }
    beginDragIfDue();
    if (dragged_) {
        dragged_->onDrag.emit(event_);
    }
    if (pressedOn_) {
        pressedOn_->onMove.emit(event_);
    }
    if (pressed_) {
        hover(hitTest(position));
    }
}

void Pointer::beginDragIfDue() {
    const Vec2 travel = event_.position - event_.pressPosition;
    // Travel is in world units and the threshold in pixels: at a scale factor of 0.5, ten pixels
    // are 20 units.
    if (dragDecided_ || travel.length() * engine().viewport().scaleFactor() < static_cast<float>(dragThreshold_)) {
        return;
    }
    const Axis axis = mostlyHorizontal(travel) ? Axis::Horizontal : Axis::Vertical;
    dragged_ = nearest(pressedOn_.get(),
                       [axis](const Touchable& one) { return one.dragAxis() == axis || one.dragAxis() == Axis::Both; });
    // Nothing is decided yet, so each later move tries again with the whole travel since the
    // press, which may by then favour the other axis.
    if (!dragged_) {
        return;
    }
    dragDecided_ = true;
    if (pressedOn_.get() != dragged_.get()) {
        // pressedOn_ cannot be null here, since the search for dragged_ set out from it. Giving it
        // up also rules out its click.
        std::exchange(pressedOn_, {})->onUp.emit(event_);
    }
    // A listener of onUp may have cancelled the press, which empties dragged_.
    if (dragged_) {
        dragged_->onDragBegin.emit(event_);
    }
}

void Pointer::hover(Touchable* target) {
    if (target == hovered_.get()) {
        return;
    }
    if (const auto left = std::exchange(hovered_, target)) {
        left->onExit.emit(event_);
    }
    if (target) {
        target->onEnter.emit(event_);
    }
}

void Pointer::release() {
    finish(true);
}

void Pointer::cancel() {
    finish(false);
}

void Pointer::finish(bool completed) {
    // With the flag and the three references emptied before any emit, a cancel from inside a
    // listener finds nothing left to end.
    if (!std::exchange(pressed_, false)) {
        return;
    }
    hovered_ = {};
    const auto pressedOn = std::exchange(pressedOn_, {});
    const auto dragged = std::exchange(dragged_, {});
    if (pressedOn) {
        pressedOn->onUp.emit(event_);
        // Hit again at the release point: something that has since come in front, or a finger that
        // has slid off, prevents the click.
        if (completed && !dragged && pressedOn->interactable() && hitTest(event_.position) == pressedOn.get()) {
            pressedOn->onClick.emit();
        }
    }
    if (dragged) {
        dragged->onDragEnd.emit(event_);
        const Vec2 travel = event_.position - event_.pressPosition;
        // Measured straight from press to release in world units, so a drag that returns to its
        // start is no swipe however long its way.
        if (completed && travel.length() >= ShortestSwipe) {
            dragged->onSwipe.emit(direction(travel));
        }
    }
}

void Pointer::wheel(Vec2 pixel, float notches) {
    const Touchable* under = hitTest(engine().viewport().toWorld(pixel));
    if (const Touchable* target = nearest(under, [](const Touchable& one) { return one.onWheel.hasListeners(); })) {
        target->onWheel.emit(notches);
    }
}

}  // namespace pellow
