#pragma once

#include <optional>

#include "engine/input/Touchable.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace pellow {

/// A window onto a longer `content` node, moved by dragging (with inertia) and by the wheel.
///
/// The content is as wide as a vertical view, or as high as a horizontal one; give it its length, or a layout that
/// does.
class ScrollView : public Touchable {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : vertical_(axis == Axis::Vertical) {}

    Node& content() const { return *content_; }

    /// How far the view has moved from the top or the left of the content.
    float scroll() const { return scroll_; }
    /// Where the view is bound to come to rest when nothing touches it again: the end of a glide, or for a view that
    /// snaps, the nearest step; the scroll itself while a finger holds it.
    float restingScroll() const;
    float maxScroll() const;
    float viewLength() const { return along(node().size()); }
    /// Stops within the content.
    void scrollTo(float scroll, Seconds duration = {});
    /// Brings a descendant of the content as near to the middle as it can get.
    void scrollToNode(const Node& target, Seconds duration = {});
    /// Makes the view come to rest on multiples of `step`; 0 lets it stop anywhere.
    void setSnap(float step) { snap_ = step; }
    /// The colour of the thin bar that shows the position; clear for none.
    void setBarColor(Color color);

    bool tappable() const override { return false; }

    Signal<> onScroll;

protected:
    void onCreate() override;
    void layout() override;
    /// Where a view that snaps comes to rest after being let go at this speed.
    virtual float restingPlace(float velocity) const;
    float snap() const { return snap_; }

private:
    void update() override;
    float along(Vec2 vector) const { return vertical_ ? vector.y : vector.x; }
    float clamped(float scroll) const { return std::clamp(scroll, 0.0F, maxScroll()); }
    void drag(Vec2 delta);
    void letGo();
    void turnWheel(float notches);
    void coast(float seconds);
    void moveTo(float scroll);
    void placeBar();

    bool vertical_;
    Node* content_ = nullptr;
    Node* bar_ = nullptr;
    float scroll_ = 0;
    float snap_ = 0;
    float velocity_ = 0;
    float previousScroll_ = 0;
    bool dragging_ = false;
    Tween glide_;
    float glideTarget_ = 0;
};

}  // namespace pellow
