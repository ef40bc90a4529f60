#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Viewport.h"
#include "ui/kit/Look.h"

namespace pellow {

class Image;
class WeekGrid;

/// Fits the reward calendar to the device while it opens, and then locks, so that nothing moves under the player's
/// finger. It sits on the screen's own node.
class DailyRewardScreenLayout : public Component {
public:
    struct Parts {
        Image& backgroundImage;
        Node& header;
        /// Holds the four bands that follow.
        Node& rewardPanel;
        Node& title;
        Node& milestones;
        Node& calendar;
        Node& buttons;
        WeekGrid& weekdayGrid;
        WeekGrid& calendarGrid;
    };

    /// The height of the design, which the whole screen scales to fit.
    static constexpr float DesignHeight = 2259;
    /// The scale on the lowest canvas, which is the least there is.
    static constexpr float SmallestScale = Viewport::ReferenceSize.y / DesignHeight;
    /// The size of the calendar's smallest texts, so that they still read at the kit's smallest size when scaled.
    static constexpr float SmallestText = kit::TextSize::Small;
    static_assert(SmallestText * SmallestScale >= kit::TextSize::Caption);

    explicit DailyRewardScreenLayout(const Parts& parts) : parts_(parts) {}

    void BeginOpeningLayout();
    /// The content is built: lock as soon as the screen has come to rest.
    void CompleteOpeningLayout();

    static void FitCalendarGrid(WeekGrid& grid, int totalItems, int columns);
    /// The largest cell of the reference shape that fits.
    static Vec2 CalculateCalendarCellSize(const WeekGrid& grid, int totalItems, int columns);
    /// `rect` less what lies outside the safe area, and less some padding on each side that loses something. The other
    /// arguments are in pixels from the bottom left; `rectPixels` is where `rect` lies.
    static Rect usableRect(Rect rect, Rect rectPixels, Rect safeArea, Vec2 screen);

    bool IsLayoutLocked = false;

private:
    void onEnable() override;
    void lateUpdate() override;
    void onResize() override { refresh(); }

    void tryToComplete();
    void refresh();
    void fitBackground() const;
    void fitScreen() const;
    void placeBands(float panelHeight) const;
    void arrangeClaimButtons() const;
    void alignCalendarColumns() const;
    void fitWeekdayRow() const;

    Parts parts_;
    bool openingLayoutPending_ = false;
    bool openingContentReady_ = false;
};

}  // namespace pellow
