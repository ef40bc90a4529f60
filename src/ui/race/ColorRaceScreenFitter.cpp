/*
 * Computes a common scale and the positions for three bands from the page's size and the safe
 * area. Apply takes the width limit from horizontalRoom, then one of two layouts lowers the scale
 * further if the height demands it and shares out the spare height. It runs on enabling and
 * resizing, and lateUpdate repeats it when the page's world rectangle has changed. Safe areas are
 * in pixels, so they are converted to the page's units before use.
 */
#include "ui/race/ColorRaceScreenFitter.h"

#include "engine/scene/Engine.h"
#include "ui/kit/Frames.h"

namespace pellow {
namespace {

// Keeps the scale above zero when insets leave no height, as Slack divides by it.
constexpr float MinScale = 0.01F;
/// In pixels. Less than this is the rounding of the screen's size, and nothing that covers it.
constexpr float LeastCover = 0.5F;

/// In pixels from the screen's bottom left.
Rect screenRect(const Node& node, const Viewport& camera) {
    const Rect world = node.worldRect();
    // World coordinates have their origin at the middle of the screen. On a screen of 1080 by 1920
    // pixels, the world's origin becomes (540, 960).
    const auto toScreen = [&](Vec2 point) { return camera.screenSize() / 2 + point * camera.scaleFactor(); };
    return Rect::between(toScreen(world.min()), toScreen(world.max()));
}

}  // namespace

const Viewport* ColorRaceScreenFitter::CanvasCamera(const Node& rect) {
    return rect.isWithin(engine().root()) ? &engine().viewport() : nullptr;
}

Insets ColorRaceScreenFitter::MeasureInsets(const Node& rect, const Viewport& camera, const Rect& safeArea,
                                            float padding) {
    const Rect pixels = screenRect(rect, camera);
    // An empty safe area or a flat node gives no insets, which also keeps the division below from
    // dividing by zero.
    if (safeArea.height <= 0 || pixels.height <= 0) {
        return {};
    }
    const auto inset = [&](float covered) {
        // Turns pixels into the node's units. If 1920 units span 960 pixels, 40 covered pixels
        // make 80 units, plus the padding. A side inside the safe area gives a negative cover and
        // so 0.
        return covered > LeastCover ? covered * rect.height() / pixels.height + padding : 0;
    };
    return {.top = inset(pixels.max().y - safeArea.max().y), .bottom = inset(safeArea.y - pixels.y)};
}

void ColorRaceScreenFitter::lateUpdate() {
    if (node().worldRect() != appliedWorldRect_) {
        Apply();
    }
}

void ColorRaceScreenFitter::Apply() {
    // Returns before the rectangle is recorded, so lateUpdate tries again as long as it differs
    // from the last one applied. The standard layout also divides by the middle band's height.
    if (node().rect().empty() || middleBand_.height() <= 0) {
        return;
    }
    appliedWorldRect_ = node().worldRect();
    const Room room = horizontalRoom();
    const float scale = std::min(room.width / std::max(style_.designWidth, 1.0F), style_.maxScale);
    if (style_.balancePlaySpacing) {
        layOutBalanced(room.centerX, scale);
    } else {
        layOutStandard(room.centerX, scale);
    }
}

// Must reckon its total and scale as layOutBalanced does. With the default style, bands of 1326
// units make a total of 12 + 1326 + 162 = 1500; with 1800 available at scale 1, the slack is 300.
float ColorRaceScreenFitter::Slack() const {
    const Insets insets = measureInsets(0);
    const float available = node().height() - insets.top - insets.bottom;
    const float gaps = style_.topGap + 2 * style_.bottomGap;
    const float total = style_.safeAreaPadding + topBand_.height() + middleBand_.height() + bottomBand_.height() + gaps;
    const float widest = std::min(horizontalRoom().width / std::max(style_.designWidth, 1.0F), style_.maxScale);
    const float scale = std::max(std::min(widest, available / std::max(total, 1.0F)), MinScale);
    return std::max(available - total * scale, 0.0F) / scale;
}

ColorRaceScreenFitter::Room ColorRaceScreenFitter::horizontalRoom() const {
    const float width = node().width();
    const Viewport* camera = CanvasCamera(node());
    const float pixels = camera ? screenRect(node(), *camera).width : 0;
    // Without a camera `pixels` is 0, so the test ends before the camera is used.
    if (!style_.fitHorizontalSafeArea || !style_.respectSafeArea || pixels <= 0 || camera->safeArea().width <= 0) {
        return {0, width};
    }
    // The page counts as centred, so that it does not change its layout while it slides in.
    const float margin = (camera->screenSize().x - pixels) / 2;
    const float left = std::max(camera->safeArea().x - margin, 0.0F) * width / pixels;
    const float right = std::max(pixels + margin - camera->safeArea().max().x, 0.0F) * width / pixels;
    // Unequal insets move the centre as well. With 100 units lost on the left and none on the
    // right, the centre moves 50 to the right and the width shrinks by 100.
    return {(left - right) / 2, std::max(width - left - right, 1.0F)};
}

Insets ColorRaceScreenFitter::measureInsets(float padding) const {
    const Viewport* camera = CanvasCamera(node());
    return camera && style_.respectSafeArea ? MeasureInsets(node(), *camera, camera->safeArea(), padding) : Insets{};
}

void ColorRaceScreenFitter::layOutStandard(float centerX, float scale) {
    const float padding = scale * style_.safeAreaPadding;
    // When the sides are fitted too, the top and bottom keep at least the padding even where
    // nothing covers them.
    const float least = style_.respectSafeArea && style_.fitHorizontalSafeArea ? padding : 0;
    const Insets measured = measureInsets(padding);
    const float top = std::max(measured.top, least);
    const float bottom = std::max(measured.bottom, least);

    const float gaps = style_.topGap + style_.bottomGap;
    const float available = node().height() - top - bottom;
    const float total = topBand_.height() + middleBand_.height() + bottomBand_.height() + gaps;
    scale = std::min(scale, std::max(available / std::max(total, 1.0F), MinScale));

    const float slack = available - total * scale;
    // Spare height is shared in proportion to the gaps. With gaps of 30 and 66, scale 1 and 96 to
    // spare, the upper gap becomes 60. The lower one needs no sum: the bottom band is pinned to
    // its own edge, and the rest lies between.
    const float gapAbove = style_.topGap * (scale + std::max(slack, 0.0F) / std::max(gaps, 0.0001F));
    const float shift = std::clamp(-slack, 0.0F, style_.maxBottomShift * scale);
    const float missing = -slack - shift;
    const float middleScale =
        missing > 0 ? std::max(scale - missing / middleBand_.height(), style_.minMiddleScale) : scale;

    Pin(topBand_, scale, Anchor::Top, {centerX, -top});
    Pin(bottomBand_, scale, Anchor::Bottom, {centerX, bottom - shift});
    placeMiddle(middleScale, centerX, top + topBand_.height() * scale + gapAbove);
}

void ColorRaceScreenFitter::layOutBalanced(float centerX, float scale) {
    // Measured without padding, since the padding is part of the total below and scales with the
    // bands.
    const Insets insets = measureInsets(0);
    const float available = node().height() - insets.top - insets.bottom;
    if (available <= 0) {
        return;
    }
    // The bottom gap counts twice, once above the bottom band and once beneath it.
    const float gaps = style_.topGap + 2 * style_.bottomGap;
    const float total = style_.safeAreaPadding + topBand_.height() + middleBand_.height() + bottomBand_.height() + gaps;
    scale = std::max(std::min(scale, available / std::max(total, 1.0F)), MinScale);

    // The gaps share what is left over in proportion to their sizes, as far as a 9:16 window leaves it; what a taller
    // one adds gathers over the bottom band.
    const float left = std::max(available - total * scale, 0.0F);
    const float added = std::min(left, kit::addedHeight());
    // With 262 left over, 100 of it added by a taller window, gaps of 162 and scale 1, the gaps
    // double: 60 at the top and 132 beneath the bottom band. Above that band stand 132 + 100, as
    // the middle is placed from the top.
    const float gapScale = scale + (left - added) / std::max(gaps, 0.0001F);
    const float top = insets.top + style_.safeAreaPadding * scale;
    Pin(topBand_, scale, Anchor::Top, {centerX, -top});
    Pin(bottomBand_, scale, Anchor::Bottom, {centerX, insets.bottom + style_.bottomGap * gapScale});
    placeMiddle(scale, centerX, top + topBand_.height() * scale + style_.topGap * gapScale);
}

void ColorRaceScreenFitter::Pin(Node& band, float scale, Vec2 edge, Vec2 offset) {
    band.place(edge, offset).setScale(scale);
}

void ColorRaceScreenFitter::placeMiddle(float scale, float centerX, float depth) {
    // Turns a depth from the top into an offset from the centre, upwards being positive. On a page
    // 1920 high, a band of 1000 at depth 200 gets 960 - 500 - 200 = 260.
    Pin(middleBand_, scale, Anchor::Center, {centerX, (node().height() - middleBand_.height() * scale) / 2 - depth});
}

}  // namespace pellow
