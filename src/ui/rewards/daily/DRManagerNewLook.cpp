// What the reward calendar looks like. DailyRewardScreenLayout sizes and places the bands.
#include "model/Texts.h"
#include "ui/rewards/daily/CoinBalance.h"
#include "ui/rewards/daily/DRManagerNew.h"
#include "ui/rewards/daily/DailyRewardMilestones.h"
#include "ui/rewards/daily/DailyRewardScreenLayout.h"
#include "ui/rewards/daily/MilestoneBubble.h"
#include "ui/rewards/daily/RewardItem.h"
#include "ui/rewards/daily/WeekGrid.h"
#include "ui/shell/TransitionManager.h"

namespace pellow {
namespace {

// The cells are built once for the longest month, and placeDays hides those that a shorter one
// doesn't need.
constexpr int LongestMonth = 31;
constexpr int MostWeeks = 6;
constexpr float WeekdayRowHeight = 96;
constexpr float WeekGap = 10;
constexpr Vec2 ClaimButtonSize{680, 156};

}  // namespace

void DRManagerNew::build() {
    kit::background(node());
    auto& backgroundImage = node().spawn<Image>("Rays");
    drPanel_ = &node().addChild("DRPanel");
    Node& title = buildTitle();
    Node& milestones = drPanel_->addChild("Milestones");
    // This sets weekdayGrid_ and calendarGrid_, which the layout below takes by reference, so it
    // must run before the layout is created.
    Node& calendar = buildCalendar();
    Node& buttons = buildButtons();
    // The milestones component takes the bubble by reference, so the bubble is made first.
    auto& bubble = drPanel_->addChild("Bubbles").stretch().add<MilestoneBubble>();
    milestoneRewards_ = &milestones.add<DailyRewardMilestones>(*this, bubble);
    Node& header = buildHeader();
    layout_ = &node().add<DailyRewardScreenLayout>(DailyRewardScreenLayout::Parts{
        backgroundImage, header, *drPanel_, title, milestones, calendar, buttons, *weekdayGrid_, *calendarGrid_});
}

Node& DRManagerNew::buildHeader() {
    Node& header = node().addChild("Header");
    // The layout shrinks the header with the calendar, down to SmallestScale; the button stays a whole target.
    kit::iconButton(
        header, "OnBtnBack", "arrow_back_ios_new", kit::Slate, [this] { OnBtnBack(); },
        kit::Target / DailyRewardScreenLayout::SmallestScale)
        .node()
        .place(Anchor::Left, {kit::Gap, -12});
    kit::CoinCounter& coins = kit::coinCounter(header);
    coins.node().place(Anchor::Right, {-kit::Gap, -12}).setScale(1.15F);
    // It hangs from the screen's node and not from the header, so its area is the whole screen and
    // the coins can start from any day or chest.
    balance_ = &node().addChild("CoinsEffect").stretch().add<CoinBalance>(coins);
    return header;
}

Node& DRManagerNew::buildTitle() {
    Node& title = drPanel_->addChild("Title");
    kit::label(title, "Daily Reward", kit::TextSize::Hero).node().dockTop(120);
    currentYear_ = &kit::label(title, "", kit::TextSize::Body, kit::Gold.face);
    currentYear_->node().dockBottom(70, 4);
    kit::picture(title, "gift", 150).node().setOffset({-410, 14}).setRotation(10);
    kit::picture(title, "coins_medium", 150).node().setOffset({410, 14});
    return title;
}

Node& DRManagerNew::buildCalendar() {
    Node& calendar = kit::card(*drPanel_, kit::CardCorner).setOutline(4, kit::CardEdge).node().setName("Calendar");
    Node& weekdays = calendar.addChild("Weekdays").dockTop(WeekdayRowHeight);
    weekdayGrid_ = &weekdays.add<WeekGrid>(Insets{.left = kit::Gap, .top = 16, .right = kit::Gap}, Vec2{});
    // Sunday comes first to agree with placeDays, whose count of empty cells is the weekday of the
    // 1st.
    for (const auto* weekday : {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}) {
        kit::label(weekdays, weekday, DailyRewardScreenLayout::SmallestText, kit::QuietText);
    }

    Node& days = calendar.addChild("Days").stretch({.top = WeekdayRowHeight, .bottom = 36});
    calendarGrid_ = &days.add<WeekGrid>(Insets{}, Vec2{0, WeekGap});
    // One fewer than the columns is enough: a month that starts on a Saturday needs six, and a
    // seventh would make an empty week. They are added before the days, so the active ones push
    // the 1st to its column.
    for (int i = 1; i < WeekGrid::Columns; ++i) {
        calendarPlaceholders_.push_back(&days.addChild("Empty").setActive(false));
    }
    for (int day = 1; day <= LongestMonth; ++day) {
        auto& cell =
            days.spawn<RewardItem>("day" + std::to_string(day), [this](RewardItem& item) { SelectReward(item); });
        cell.node().setActive(false);
        // The order matters: initRewardPanel fills the cell at index i from the row at index i,
        // and placeDays shows the cells from the front.
        rewardItems_.push_back(&cell);
    }

    tip_ = &kit::row(calendar, 0, 16).setActive(false);
    kit::icon(*tip_, "smart_display", 52, kit::QuietText);
    kit::word(*tip_, "Missed a day? A video brings it back.", kit::TextSize::Small, kit::QuietText);
    return calendar;
}

Node& DRManagerNew::buildButtons() {
    Node& buttons = drPanel_->addChild("Buttons");
    // CLAIM has the upper place to itself, so that a second tap on it meets no other button.
    claimBtn_ = &kit::button(buttons, "OnClaimClick", "CLAIM", kit::Green, [this] { OnClaimClick(); });
    // The label starts empty because UpdateClaimControls chooses between CLAIM and CLAIM 2X.
    rewardedClaimButton_ = &kit::button(buttons, "OnClaim2XClick", "", kit::Blue, [this] { OnClaim2XClick(); });
    rewardedClaimButton_->setIcon("smart_display");
    btnOkay_ = &kit::button(buttons, "btnOkay", Texts::ok, kit::Green, [this] { OnBtnBack(); }).node();
    for (const auto& button : buttons.children()) {
        // All three start hidden, and UpdateClaimControls shows those that suit the selected day.
        button->setSize(ClaimButtonSize).setActive(false);
    }
    return buttons;
}

void DRManagerNew::placeDays(int emptyCells, int visibleDays) {
    for (int i = 0; i < std::ssize(calendarPlaceholders_); ++i) {
        calendarPlaceholders_[i]->setActive(i < emptyCells);
    }
    for (int i = 0; i < std::ssize(rewardItems_); ++i) {
        rewardItems_[i]->node().setActive(i < visibleDays);
    }
    // Fitting comes before cellSize() is read below, so that the tip is placed by the fitted
    // cells. A locked layout keeps the size it has.
    if (!layout_->IsLayoutLocked) {
        DailyRewardScreenLayout::FitCalendarGrid(*calendarGrid_, emptyCells + visibleDays, WeekGrid::Columns);
    }
    // Three empty cells and 30 days make 33, which is five weeks and leaves room for the tip. Six
    // empty cells and 31 days make 37, which takes the sixth week and hides it.
    const int weeks = WeekGrid::rowsFor(emptyCells + visibleDays);
    // Each week counts with its gap: five weeks of cells 100 high take 550, and the tip starts at
    // 646 with the weekday row added.
    const float daysHeight = static_cast<float>(weeks) * (calendarGrid_->cellSize().y + WeekGap);
    tip_->setActive(weeks < MostWeeks).stretch({.top = WeekdayRowHeight + daysHeight, .bottom = WeekGap});
}

void DRManagerNew::setScreenSize() {
    // At a scale of 1 or more the panel is left as it is.
    if (dialogScale() < 1) {
        setDialogSize(*drPanel_);
    }
}

}  // namespace pellow
