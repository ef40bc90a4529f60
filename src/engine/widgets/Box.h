#pragma once

#include <optional>

#include "engine/draw/Canvas.h"
#include "engine/widgets/Graphic.h"

namespace pellow {

/// Fills its node with a rounded rectangle. The radius `Box::Round` gives a circle or a pill.
class Box : public Graphic {
public:
    static constexpr float Round = Corners::Round;

    explicit Box(Color color = Color::White, Corners corners = {}) : Graphic(color), corners_(corners) {}

    /// With a gradient, this is the colour at the top.
    Box& setColor(Color color) { return set(*this, color_, color); }
    Box& setGradient(Color top, Color bottom) { return set(setColor(top), bottomColor_, bottom); }
    Box& clearGradient() { return set(*this, bottomColor_, std::nullopt); }
    Box& setRadius(Corners corners) { return set(*this, corners_, corners); }
    /// The outline lies inside the rectangle.
    Box& setOutline(float width, Color color) { return set(set(*this, outlineWidth_, width), outlineColor_, color); }
    /// A soft shadow or glow behind the box.
    Box& setShadow(float blur, Color color, Vec2 offset = {});

    Corners radius() const { return corners_; }
    float outlineWidth() const { return outlineWidth_; }
    Color outlineColor() const { return outlineColor_; }

    void draw(Canvas& canvas) const override;

private:
    Corners corners_;
    std::optional<Color> bottomColor_;
    float outlineWidth_ = 0;
    Color outlineColor_;
    float shadowBlur_ = 0;
    Color shadowColor_ = Color::Clear;
    Vec2 shadowOffset_;
};

}  // namespace pellow
