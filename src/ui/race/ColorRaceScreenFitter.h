#pragma once

#include "engine/scene/Node.h"

namespace pellow {

class Viewport;

/// Lays a page out as a top, a middle and a bottom band inside the safe area. The bands keep the heights they were
/// designed with, and are scaled.
class ColorRaceScreenFitter : public Component {
public:
    /// Lengths are in the units of the design.
    struct Style {
        float designWidth = 1080;
        float maxScale = 1;
        float topGap = 30;
        float bottomGap = 66;
        /// How far the bottom band may sink into the bottom inset when there is too little room.
        float maxBottomShift = 120;
        float minMiddleScale = 0.5F;
        bool respectSafeArea = true;
        float safeAreaPadding = 12;
        bool fitHorizontalSafeArea = false;
        /// Leaves as much room beneath the bottom band as above it. What a window taller than 9:16 adds then gathers
        /// over the bottom band, the gaps keeping their 9:16 size.
        bool balancePlaySpacing = false;
    };

    ColorRaceScreenFitter(Node& topBand, Node& middleBand, Node& bottomBand, Style style)
        : topBand_(topBand), middleBand_(middleBand), bottomBand_(bottomBand), style_(style) {}

    void Apply();
    /// The height that the balanced column leaves over beyond its bands and its gaps, in the units of the design: what
    /// a band could grow by without the gaps growing.
    float Slack() const;

    /// What a node is seen through; null for one that is in no scene.
    static const Viewport* CanvasCamera(const Node& rect);
    /// How much of a node's top and bottom lies outside `safeArea`, in its own units. `safeArea` is in pixels from the
    /// screen's bottom left. `padding` is added only to a side that is covered.
    static Insets MeasureInsets(const Node& rect, const Viewport& camera, const Rect& safeArea, float padding);

private:
    /// The part of the page's width that the bands may use.
    struct Room {
        float centerX = 0;
        float width = 0;
    };

    void onCreate() override { setNeedsFrames(false); }
    void onEnable() override { Apply(); }
    void onResize() override { Apply(); }
    /// Follows the place that the page's layout gives it.
    void lateUpdate() override;

    Room horizontalRoom() const;
    Insets measureInsets(float padding) const;
    void layOutStandard(float centerX, float scale);
    void layOutBalanced(float centerX, float scale);
    static void Pin(Node& band, float scale, Vec2 edge, Vec2 offset);
    /// `depth` is how far below the page's top the band begins.
    void placeMiddle(float scale, float centerX, float depth);

    Node& topBand_;
    Node& middleBand_;
    Node& bottomBand_;
    Style style_;
    Rect appliedWorldRect_;
};

}  // namespace pellow
