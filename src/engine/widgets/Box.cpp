/*
 * Draws a rounded box back to front: shadow, then fill, then outline. All three share one set of
 * corners, and the shadow is the node's rectangle moved by its offset.
 */
#include "engine/widgets/Box.h"

#include "engine/scene/Node.h"

namespace pellow {
namespace {

Corners reduced(Corners corners, float by) {
    const auto less = [&](float radius) { return std::max(radius - by, 0.0F); };
    return {less(corners.topLeft), less(corners.topRight), less(corners.bottomRight), less(corners.bottomLeft)};
}

}  // namespace

Box& Box::setShadow(float blur, Color color, Vec2 offset) {
    set(*this, shadowBlur_, blur);
    set(*this, shadowColor_, color);
    return set(*this, shadowOffset_, offset);
}

void Box::draw(Canvas& canvas) const {
    const Rect rect = node().rect();
    canvas.shadow(Rect::around(rect.center() + shadowOffset_, rect.size()), shadowBlur_, shadowColor_, corners_);
    // The fill ends beneath a solid outline, or its colour would tinge the outline's soft outer edge.
    const float inset = outlineColor_.a == 255 ? std::max(outlineWidth_ - 1 / canvas.pixelsPerUnit(), 0.0F) : 0;
    // An opaque outline 4 units wide at 2 pixels a unit gives an inset of 3.5, so the fill reaches
    // one pixel under it.
    canvas.fillRect(rect.inset(inset), {color_, bottomColor_.value_or(color_)}, reduced(corners_, inset));
    canvas.strokeRect(rect, outlineWidth_, outlineColor_, corners_);
}

}  // namespace pellow
