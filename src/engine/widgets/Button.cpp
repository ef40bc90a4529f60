/*
 * Turns pointer signals into a held state and a tap into a call of the stored action. setHeld
 * passes on only real changes, so showHeld is called in turn with true and false. Toggle does its
 * flip as such an action.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Node.h"

namespace pellow {

void Button::onCreate() {
    onDown.connect(*this, [this](const PointerEvent&) { setHeld(true); });
    onUp.connect(*this, [this](const PointerEvent&) { setHeld(false); });
    onExit.connect(*this, [this](const PointerEvent&) { setHeld(false); });
    onClick.connect(*this, [this] {
        // A copy, because the action may replace itself.
        if (const auto action = action_) {
            action();
        }
    });
}

void Button::setHeld(bool held) {
    if (std::exchange(held_, held) != held) {
        showHeld(held);
    }
}

void Button::showHeld(bool held) {
    constexpr float HeldShare = 0.95F;
    if (held) {
        restScale_ = node().scale();
        heldScale_ = restScale_ * HeldShare;
        node().setScale(heldScale_);
    } else if (node().scale() == heldScale_) {  // Otherwise an animation has taken over.
        node().setScale(restScale_);
    }
}

void Toggle::onCreate() {
    Button::onCreate();
    // A later setAction would replace the flip itself. The value changes before showValue and
    // onChanged, so both already find the new one.
    setAction([this] {
        on_ = !on_;
        showValue(true);
        onChanged.emit(on_);
    });
}

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) != on) {
        showValue(false);
    }
}

}  // namespace pellow
