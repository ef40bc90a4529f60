#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace pellow {

/// Where the finger is, in world space.
struct PointerEvent {
    Vec2 position;
    /// The way gone since the previous event.
    Vec2 delta;
    Vec2 pressPosition;
};

enum class Axis { None, Horizontal, Vertical, Both };
enum class Swipe { Left, Right, Up, Down };

/// Makes its node's rectangle take touches. The frontmost one under the finger gets them, so one without listeners
/// shields whatever lies behind it.
class Touchable : public Component {
public:
    /// Widens the area that takes touches on every side.
    Touchable& setMargin(float margin) {
        margin_ = margin;
        return *this;
    }
    float margin() const { return margin_; }

    /// Takes drags that set out along this axis, also those that begin on a descendant, whose press is then given up.
    Touchable& setDragAxis(Axis axis) {
        dragAxis_ = axis;
        return *this;
    }
    Axis dragAxis() const { return dragAxis_; }

    /// One that is not interactable still shields what lies behind it, but gets no press and no click.
    virtual void setInteractable(bool interactable) { interactable_ = interactable; }
    bool interactable() const { return interactable_; }

    /// Whether a player could mean to tap it, rather than it being a shield or a scrolling area.
    virtual bool tappable() const { return interactable_ && (onClick.hasListeners() || onDown.hasListeners()); }

    Signal<const PointerEvent&> onDown;
    /// Every movement while the press that began here lasts, wherever the finger is.
    Signal<const PointerEvent&> onMove;
    /// The press that began here is over, wherever the finger is.
    Signal<const PointerEvent&> onUp;
    /// Pressed and released here; follows `onUp`.
    Signal<> onClick;
    /// The pressed finger has come onto this node, or left it.
    Signal<const PointerEvent&> onEnter;
    Signal<const PointerEvent&> onExit;
    Signal<const PointerEvent&> onDragBegin;
    Signal<const PointerEvent&> onDrag;
    Signal<const PointerEvent&> onDragEnd;
    /// A drag has ended well away from where it began; follows `onDragEnd`.
    Signal<Swipe> onSwipe;
    /// Notches of the wheel over this node or a descendant; positive is away from the player.
    Signal<float> onWheel;

private:
    bool interactable_ = true;
    float margin_ = 0;
    Axis dragAxis_ = Axis::None;
};

}  // namespace pellow
