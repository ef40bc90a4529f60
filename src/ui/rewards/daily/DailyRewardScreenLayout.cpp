/*
 * Fits the daily-reward screen to the window: it picks and places the background, scales the
 * header and the bands to the safe area, and sizes the calendar's cells. refresh does all this in
 * one pass, and lateUpdate repeats it while an opening is pending. Once CompleteOpeningLayout has
 * reported the content ready and the screen is at rest, a last pass is made and the layout is
 * locked. From then on refresh does nothing until BeginOpeningLayout lifts the lock.
 */
#include "ui/rewards/daily/DailyRewardScreenLayout.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/kit/Look.h"
#include "ui/rewards/daily/WeekGrid.h"

namespace pellow {
namespace {

// Compared with the short side over the long one: 1080 by 1920 gives 0.56 and the phone picture, 3
// to 4 gives 0.75 and the tablet one.
constexpr float TabletAspectThreshold = 0.62F;
constexpr float MaxScale = 1;
constexpr Vec2 CalendarCellReferenceSize{134.29713F, 141.15359F};
constexpr float CalendarColumnGap = 5;

// In design units.
constexpr float DesignWidth = 1080;
constexpr float SafeAreaPadding = 12;
constexpr float HeaderHeight = 168;
constexpr float BandGap = 24;
constexpr float ClaimButtonY = 88;
/// The bands and the header's buttons leave this much of the design's width free at each side.
constexpr float DesignSideRoom = (DesignWidth - 1032) / 2;
/// Added at each side when the width sets the scale, so that nothing comes nearer the window's edge than the margin.
constexpr float SideMargin = kit::Margin - DesignSideRoom;
/// Spare height first lowers everything by up to this much, and then widens the gaps over the next stretch.
constexpr float MostDrop = 14;
constexpr float WideningStretch = 151;

// The center is given in the parent's coordinates, but the anchor counts from the parent's middle,
// hence the subtraction. The node must have a parent.
void place(Node& node, Vec2 size, Vec2 center, float scale) {
    node.place(Anchor::Center, center - node.parent()->rect().center(), size).setScale(scale);
}

}  // namespace

// ---- Opening and the lock

void DailyRewardScreenLayout::onEnable() {
    openingLayoutPending_ = !IsLayoutLocked;
    setNeedsFrames(openingLayoutPending_);
    refresh();
}

void DailyRewardScreenLayout::BeginOpeningLayout() {
    IsLayoutLocked = false;
    openingLayoutPending_ = true;
    setNeedsFrames(true);
    openingContentReady_ = false;
    refresh();
}

// Ignored when no opening is pending. If the screen is still moving, the lock waits for
// lateUpdate, which tries again.
void DailyRewardScreenLayout::CompleteOpeningLayout() {
    if (openingLayoutPending_) {
        openingContentReady_ = true;
        tryToComplete();
    }
}

void DailyRewardScreenLayout::lateUpdate() {
    if (openingLayoutPending_ && !node().hidden()) {
        refresh();
        tryToComplete();
    }
    // Only the opening layout waits, for the screen to come to rest.
    setNeedsFrames(openingLayoutPending_);
}

void DailyRewardScreenLayout::tryToComplete() {
    const bool isAtRest =
        !isTweening(node()) && std::abs(node().position().x) <= 0.5F && (node().scale() - Vec2{1, 1}).length() <= 0.01F;
    if (openingContentReady_ && isAtRest) {
        // The last pass has to come before the lock, as refresh returns at once when locked.
        refresh();
        openingLayoutPending_ = false;
        IsLayoutLocked = true;
    }
}

// The order matters: fitScreen sizes the bands, alignCalendarColumns takes the grid's width from
// the weekday row, and the cells are computed from that width.
void DailyRewardScreenLayout::refresh() {
    if (IsLayoutLocked || node().rect().empty()) {
        return;
    }
    fitBackground();
    fitScreen();
    alignCalendarColumns();
    FitCalendarGrid(parts_.calendarGrid, parts_.calendarGrid.count(), WeekGrid::Columns);
    fitWeekdayRow();
}

// ---- The background and the bands

void DailyRewardScreenLayout::fitBackground() const {
    const Vec2 size = node().size();
    const bool isTablet = std::min(size.x, size.y) / std::max(size.x, size.y) >= TabletAspectThreshold;
    const std::string name = isTablet ? "calendar_tablet" : "calendar_phone";
    Image& image = parts_.backgroundImage;
    if (!image.picture() || image.picture().name() != name) {
        image.setPicture(name);
    }
    if (!image.picture()) {
        return;
    }
    // The screen may stop short of the top of the canvas, but its background must not.
    const Node& parent = *image.node().parent();
    const Rect canvas = parent.worldTransform().inverse().bounds(engine().canvas().worldRect());
    const float aspect = image.picture().size().x / image.picture().size().y;
    // Covers the parent's width and the canvas's height without distortion. For a width of 1080, a
    // height of 2400 and an aspect of 0.5 this is max(1080, 1200) = 1200, so 60 stick out at each
    // side.
    const float width = std::max(parent.width(), canvas.height * aspect);
    place(image.node(), {width, width / aspect}, {parent.rect().center().x, canvas.center().y}, 1);
}

// Takes what lies outside the safe area off rect, converted from pixels to its units. If 2 units
// make a pixel, rect is 1080 wide and the safe area starts 60 pixels above the lower edge, 120 +
// 12 = 132 units go. An edge without a cut loses nothing, not even the padding.
Rect DailyRewardScreenLayout::usableRect(Rect rect, Rect rectPixels, Rect safeArea, Vec2 screen) {
    if (screen.x < 1 || screen.y < 1 || safeArea.empty() || rectPixels.empty()) {
        return rect;
    }
    const float pad = SafeAreaPadding * std::min(rect.width / DesignWidth, MaxScale);
    const auto inset = [pad](float cut) { return cut > 0 ? cut + pad : 0; };
    const Vec2 unitsPerPixel{rect.width / rectPixels.width, rect.height / rectPixels.height};
    const Vec2 lowCut = (safeArea.min() - rectPixels.min()) * unitsPerPixel;
    const Vec2 highCut = (rectPixels.max() - safeArea.max()) * unitsPerPixel;
    // A screen that is sliding in sticks out at a side without there being a notch.
    const float left = safeArea.x > 0 ? inset(lowCut.x) : 0;
    const float right = safeArea.max().x < screen.x ? inset(highCut.x) : 0;
    return Rect::between(rect.min() + Vec2{left, inset(lowCut.y)}, rect.max() - Vec2{right, inset(highCut.y)});
}

void DailyRewardScreenLayout::fitScreen() const {
    const Viewport& viewport = engine().viewport();
    // World coordinates start at the middle of the screen. Rounding matters, since a leftover
    // fraction of a pixel could count as a cut in usableRect and bring the whole padding with it.
    const auto toPixels = [&](Vec2 world) {
        const Vec2 pixel = world * viewport.scaleFactor() + viewport.screenSize() / 2;
        return Vec2{std::round(pixel.x), std::round(pixel.y)};
    };
    const Rect world = node().worldRect();
    const Rect area = usableRect(node().rect(), Rect::between(toPixels(world.min()), toPixels(world.max())),
                                 viewport.safeArea(), viewport.screenSize());
    if (area.empty()) {
        return;
    }
    arrangeClaimButtons();
    const float scale = std::min(
        {(area.width - 2 * SideMargin) / DesignWidth, area.height / DailyRewardScreenLayout::DesignHeight, MaxScale});
    place(parts_.header, {DesignWidth, HeaderHeight}, area.pointAt(Anchor::Top) - Vec2{0, HeaderHeight / 2 * scale},
          scale);
    // The height is divided by the scale so that the scaled panel fills the area: 1800 at 0.75
    // gives 2400. The scale is at most area.height / DesignHeight, which keeps the panel from
    // falling short of DesignHeight.
    place(parts_.rewardPanel, {DesignWidth, area.height / scale}, area.center(), scale);
    placeBands(area.height / scale);
}

// Stacks the bands below the header. With 265 to spare, drop is 14, widening is 1 and half is (265
// - 14 - 151) / 2 = 50, so the gaps become 38, 39, 80 and 94. The running top makes the order of
// the calls the order on the screen.
void DailyRewardScreenLayout::placeBands(float panelHeight) const {
    const float extra = std::max(0.0F, panelHeight - DesignHeight);
    const float drop = std::min(extra, MostDrop);
    const float widening = std::min((extra - drop) / WideningStretch, 1.0F);
    const float half = std::max(0.0F, extra - drop - WideningStretch) / 2;

    float top = HeaderHeight;
    const auto next = [&](Node& band, Vec2 size, float extraGap) {
        top += BandGap + extraGap;
        place(band, size, {0, panelHeight / 2 - top - size.y / 2}, 1);
        top += size.y;
    };
    next(parts_.title, {802, 195}, drop);
    next(parts_.milestones, {1032, 392}, 15 * widening);
    next(parts_.calendar, {1032, 1028}, 6 * widening + half);
    next(parts_.buttons, {DesignWidth, 332}, 20 * widening + half);
}

// A button that is the first child goes 88 above the middle, any other button 88 below it.
void DailyRewardScreenLayout::arrangeClaimButtons() const {
    for (const auto& child : parts_.buttons.children()) {
        if (child->get<Button>()) {
            child->place(Anchor::Center, {0, child->siblingIndex() == 0 ? ClaimButtonY : -ClaimButtonY});
        }
    }
}

// ---- The grids

void DailyRewardScreenLayout::alignCalendarColumns() const {
    // The anchors are shares of the parent's width: a parent from -500 to 500 and a weekday row
    // from -450 to 450 give 0.05 and 0.95. The vertical insets are kept.
    Node& grid = parts_.calendarGrid.node();
    const Rect parent = grid.parent()->rect();
    const Transform toParent = grid.parent()->worldTransform().inverse() * parts_.weekdayGrid.node().worldTransform();
    const Rect week = toParent.bounds(parts_.weekdayGrid.inner());
    if (parent.width <= 0 || week.width <= 0) {
        return;
    }
    const Insets insets = grid.insets();
    grid.setAnchors({(week.x - parent.x) / parent.width, grid.anchorMin().y},
                    {(week.max().x - parent.x) / parent.width, grid.anchorMax().y})
        .setInsets({.top = insets.top, .bottom = insets.bottom});
}

// The gap is what the cell leaves of its column: an inner width of 980 in 7 columns makes 140
// each, so a cell of 135 gets a gap of 5.
void DailyRewardScreenLayout::FitCalendarGrid(WeekGrid& grid, int totalItems, int columns) {
    if (grid.enabled()) {
        const Vec2 cell = CalculateCalendarCellSize(grid, totalItems, columns);
        grid.setCells(cell, std::max(0.0F, grid.inner().width / static_cast<float>(std::max(columns, 1)) - cell.x));
    }
}

// Scales the reference cell by the tighter direction, which keeps its shape. One gap is taken off
// per column, not one fewer, because FitCalendarGrid gives each column an equal share, gap
// included. Without room the present size stays.
Vec2 DailyRewardScreenLayout::CalculateCalendarCellSize(const WeekGrid& grid, int totalItems, int columns) {
    columns = std::max(columns, 1);
    const Vec2 cells{columns, WeekGrid::rowsFor(totalItems, columns)};
    const Vec2 room = grid.inner().size() - Vec2{CalendarColumnGap * cells.x, grid.spacing().y * (cells.y - 1)};
    if (room.x <= 0 || room.y <= 0) {
        return grid.cellSize();
    }
    return CalendarCellReferenceSize *
           std::min(room.x / cells.x / CalendarCellReferenceSize.x, room.y / cells.y / CalendarCellReferenceSize.y);
}

// The cells take the row's full height and share the width left by the gaps between them; the
// spacing itself is kept.
void DailyRewardScreenLayout::fitWeekdayRow() const {
    WeekGrid& row = parts_.weekdayGrid;
    const Vec2 room = row.inner().size() - Vec2{(WeekGrid::Columns - 1) * row.spacing().x, 0};
    if (room.x > 0 && room.y > 0) {
        row.setCells({room.x / WeekGrid::Columns, room.y}, row.spacing().x);
    }
}

}  // namespace pellow
