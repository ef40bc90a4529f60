#pragma once

#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace pellow {

class Mesher;
class Picture;
class RasterCache;
struct DrawList;
struct EdgePoint;
struct PlacedGlyph;

/// The radii of a rectangle's corners. One that is too large for the rectangle is reduced to fit.
struct Corners {
    /// Makes a circle of a square and a pill of any other rectangle.
    static constexpr float Round = 1e6F;

    float topLeft = 0;
    float topRight = 0;
    float bottomRight = 0;
    float bottomLeft = 0;

    constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
    constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}
    static constexpr Corners top(float radius) { return {radius, radius, 0, 0}; }
    static constexpr Corners bottom(float radius) { return {0, 0, radius, radius}; }

    bool operator==(const Corners&) const = default;
};

/// One colour, or a gradient from a shape's top to its bottom.
struct Paint {
    Color top;
    Color bottom;

    constexpr Paint(Color color = Color::White) : top(color), bottom(color) {}
    constexpr Paint(Color top, Color bottom) : top(top), bottom(bottom) {}

    bool operator==(const Paint&) const = default;
};

enum class LineCap { Round, Flat };

struct PictureStyle {
    Color tint = Color::White;
    /// 0 is grey and 1 full colour.
    float saturation = 1;
};

/// What a component draws on, in its node's own space with y up. Edges are smooth at any scale.
///
/// Angles are in degrees, anticlockwise from the x axis; a negative sweep runs clockwise.
class Canvas {
public:
    /// The space, opacity and clipping in force.
    struct State {
        Transform toPixels;
        float alpha = 1;
        Rect clip;
    };

    /// Brings the canvas's state back when it goes out of scope.
    class [[nodiscard]] Saved {
    public:
        explicit Saved(Canvas& canvas) : canvas_(canvas), state_(canvas.state_) {}
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;
        ~Saved() { canvas_.state_ = state_; }

    private:
        Canvas& canvas_;
        State state_;
    };

    /// Adds to `list`. `toPixels` maps the first space to pixels from the list's top left.
    Canvas(DrawList& list, RasterCache& cache, const Transform& toPixels);

    Saved save() { return Saved(*this); }
    const State& state() const { return state_; }
    const DrawList& list() const { return list_; }
    /// Enters a space that `inner` maps into the present one.
    void transform(const Transform& inner) { state_.toPixels = state_.toPixels * inner; }
    void fade(float alpha) { state_.alpha *= alpha; }
    void clip(const Rect& rect);
    /// Whether anything drawn inside `rect` could be seen.
    bool shows(const Rect& rect) const;
    /// How many pixels one unit covers.
    float pixelsPerUnit() const;

    /// An upright rectangle with sharp corners lands on whole pixels, so neighbours meet without a seam.
    void fillRect(const Rect& rect, Paint paint, Corners corners = {});
    /// The outline lies inside the rectangle.
    void strokeRect(const Rect& rect, float width, Color color, Corners corners = {});
    /// A rounded rectangle whose edge fades out over `blur` units: a shadow or a glow.
    void shadow(const Rect& rect, float blur, Color color, Corners corners = {});
    void fillCircle(Vec2 center, float radius, Paint paint);
    void fillEllipse(const Rect& bounds, Paint paint);
    void fillPie(Vec2 center, float radius, float start, float sweep, Color color);
    /// Rings and arcs are centred on `radius`.
    void ring(Vec2 center, float radius, float width, Color color);
    void arc(Vec2 center, float radius, float start, float sweep, float width, Color color,
             LineCap cap = LineCap::Round);
    /// The polygon is convex, or at least has every corner in sight of its middle, as a star does.
    void fillPolygon(std::span<const Vec2> points, Paint paint);
    void fillStar(Vec2 center, float radius, Color color, int points = 5, float innerShare = 0.5F);

    void line(Vec2 from, Vec2 to, float width, Color color, LineCap cap = LineCap::Round);
    /// Joins are round, and a translucent line is no darker at them.
    void polyline(std::span<const Vec2> points, float width, Color color, LineCap cap = LineCap::Round);

    /// Stretches the picture over `rect`.
    void picture(const Picture& picture, const Rect& rect, PictureStyle style = {});
    /// Stretches the picture over `rect`, and shows only what lies inside the rounded rectangle `mask`.
    void maskedPicture(const Picture& picture, const Rect& rect, const Rect& mask, Corners corners,
                       PictureStyle style = {});
    /// Shows a sector of the picture.
    void pictureSector(const Picture& picture, const Rect& rect, float start, float sweep, PictureStyle style = {});
    /// Keeps a border of the picture at its own size, one unit a pixel, and stretches the rest.
    void slicedPicture(const Picture& picture, const Rect& rect, float border, PictureStyle style = {});

    /// Draws laid-out text from `origin`. Emoji keep their colours.
    void glyphs(std::span<const PlacedGlyph> glyphs, Vec2 origin, Color color);
    /// The same glyphs grown by `width`, to go behind them.
    void glyphOutlines(std::span<const PlacedGlyph> glyphs, Vec2 origin, float width, Color color);

private:
    Mesher mesher();
    bool upright() const;
    void fillPicture(const Picture& picture, const Rect& rect, const std::vector<EdgePoint>& outline, Vec2 hub,
                     PictureStyle style);
    void glyph(const PlacedGlyph& glyph, Vec2 origin, float spread, Color color);

    DrawList& list_;
    RasterCache& cache_;
    State state_;
};

}  // namespace pellow
