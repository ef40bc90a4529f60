#pragma once

#include "engine/input/Touchable.h"

namespace pellow {

/// The one finger or mouse. It is fed window pixels and delivers each event at once to the Touchable concerned.
class Pointer {
public:
    void press(Vec2 pixel);
    void move(Vec2 pixel);
    void release();
    /// Ends the press without a click or a swipe.
    void cancel();
    void wheel(Vec2 pixel, float notches);

    bool pressed() const { return pressed_; }
    /// In world space.
    Vec2 position() const { return event_.position; }

    /// How many pixels the finger must travel before a press becomes a drag.
    void setDragThreshold(int pixels) { dragThreshold_ = pixels; }
    int dragThreshold() const { return dragThreshold_; }

    /// The Touchable that a press at this point of the world would reach.
    static Touchable* hitTest(Vec2 world);

    /// Every press, before it is delivered; the argument is what it hits, or null.
    Signal<Touchable*> onPress;

private:
    void beginDragIfDue();
    void hover(Touchable* target);
    void finish(bool completed);

    PointerEvent event_;
    bool pressed_ = false;
    bool dragDecided_ = false;
    int dragThreshold_ = 10;
    Weak<Touchable> pressedOn_;
    Weak<Touchable> hovered_;
    Weak<Touchable> dragged_;
};

}  // namespace pellow
