#include "ui/levels/LevelsPage.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "model/records/Designer.h"
#include "services/levels/RunningLevel.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Surface.h"

namespace pellow {
namespace {

constexpr float Pitch = 190;
constexpr float GridWidth = (LevelsPage::pageRows - 1) * Pitch + LevelButton::Size;
/// From the centre of the first row.
constexpr float TitleRise = 185;
/// In the paged browser's card, from its padding to the top of the first row: the title and the gap beneath it.
constexpr float CardAbove = kit::Target / 2 + TitleRise - LevelButton::Size / 2;
/// Around the title and the levels, inside the card: as much above and below them as at their sides.
constexpr float FramePadding = (kit::ContentWidth - GridWidth) / 2;
/// The browser's buttons stand this far up into the foot of its pages.
constexpr float ButtonsRise = 15;
/// However tall the window, the paged browser's rows are pulled no further apart than this.
constexpr float MostPitch = 2 * Pitch;
/// The scrolling browser's rows leave no wider gap than this between them, a little inside the widest band that a page
/// may leave empty.
constexpr float MostRowGap = 116;
/// The scrolling browser's buttons grow until the grid is as wide as a page's content.
constexpr float WidestGrid = kit::ContentWidth / GridWidth;
/// Rows that hardly fit come no closer than this.
constexpr float LeastPitch = LevelButton::Size + kit::Gap / 2;

int playMode() {
    return RunningLevel::state().gamePlayMode;
}

}  // namespace

void LevelsPage::onCreate() {
    // The paged browser shows a stage at a time, often a short one: a card keeps it from floating on the page.
    if (kind_ == BrowserKind::Paged) {
        node().stretch();
        frame_ = &kit::card(node(), kit::CardCorner).setOutline(kit::CardEdgeWidth, kit::CardEdge);
    }
    Node& heading = node().addChild("Heading").setSize({GridWidth, kit::Target});
    stageNoText_ = &kit::label(heading, "", kit::TextSize::Heading, kit::TextColor, Align::MiddleLeft);
    stageNoText_->node().stretch();
    const auto open = [this] { onStageLbClick(); };
    leaderboardBtn_ = &kit::iconButton(heading, "onStageLbClick", "leaderboard", kit::Violet, open, kit::Target).node();
    leaderboardBtn_->place(Anchor::Right);
    grid_ = &node().addChild("Levels");

    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
    applyTheme();
}

void LevelsPage::applyTheme() {
    stageNoText_->setColor(uiGlobals().gameTheme.gameTopBannerTextColor);
    if (frame_) {
        kit::paintCard(*frame_, kit::themedSurface());
    }
}

void LevelsPage::SetData(const LevelPage& page) {
    page_ = page;
    stageNoText_->setText(fmt::format("Stage {0}", page.stageNo));
    leaderboardBtn_->setActive(kind_ == BrowserKind::Scroller || playMode() == GamePlayMode::NORMAL);
    placeParts();
    if (inView_) {
        fillButtons();
    }
}

void LevelsPage::layout() {
    // The rows' pitch follows the page's height, and the buttons with it.
    const float arranged = std::exchange(arrangedHeight_, node().height());
    const bool resized = arranged != node().height();
    if (frame_ || resized) {
        placeParts();
    }
    if (!resized || !inView_) {
        return;
    }
    if (arranged == 0) {
        fillButtons();
        return;
    }
    // A window that changes its shape moves the buttons as they stand: filling them again would replay a new level's
    // landing, drawn locked while it falls, at every step of a resize.
    const int count = static_cast<int>(page_.levels.size());
    for (int index = 0; index < std::min<int>(std::ssize(levelButtons_), count); ++index) {
        levelButtons_[index]->moveHome(buttonPosition(index, count));
    }
}

void LevelsPage::placeParts() {
    const int count = std::max(static_cast<int>(page_.levels.size()), 1);
    if (kind_ == BrowserKind::Scroller) {
        // The title keeps to the top of the page, and the rows share the height that the page has at 9:16 down to the
        // buttons at its foot evenly, the last row keeping as far above them as the rows are apart. Rows that would
        // stand further apart than `MostRowGap` grow their buttons instead, as far as the width lets them, and what
        // they still leave goes to the title: beneath it until it stands a margin clear of the rows, and then above and
        // beneath it alike. What a taller window adds gathers over the buttons, the rows keeping their 9:16 rhythm.
        float top = node().height() / 2 - kit::Margin;
        const float room = top - kit::Target - kit::Gap - (ButtonsRise - node().height() / 2) - kit::addedHeight();
        const int rows = rowCount(count, playMode());
        const float share = room / static_cast<float>(rows);
        const float scale = std::clamp((share - MostRowGap) / LevelButton::Size, 1.0F, WidestGrid);
        const float gap = std::clamp(share - scale * LevelButton::Size, Pitch - LevelButton::Size, MostRowGap);
        const float left = std::max(room - static_cast<float>(rows) * (scale * LevelButton::Size + gap), 0.0F);
        const float under =
            std::min(left, kit::Margin - kit::Gap) + std::max(left - (kit::Margin - kit::Gap), 0.0F) / 2;
        top -= left - under;
        const float gridTop = top - kit::Target - kit::Gap - under;
        rowPitch_ = LevelButton::Size + gap / scale;
        // The title and its button keep to the grid's edges.
        stageNoText_->node().parent()->setY(top - kit::Target / 2).setWidth(scale * GridWidth);
        grid_->setScale(scale).setY(gridTop -
                                    scale * (static_cast<float>(rows - 1) * rowPitch_ + LevelButton::Size) / 2);
        return;
    }
    // The paged browser's card keeps under the bar and reaches down to the foot of the page, clear of the buttons that
    // stand up into it, however few levels the stage has. It takes a margin from both where the window leaves room.
    const float room = node().height();
    const float natural =
        CardAbove + 2 * FramePadding + static_cast<float>(rowCount(count, playMode()) - 1) * Pitch + LevelButton::Size;
    const float gap = std::clamp((room - natural) / 2, kit::Gap, kit::Margin);
    const float top = room / 2 - gap;
    const float bottom = -room / 2 + std::max(gap, kit::Gap + ButtonsRise);
    frame_->node().place(Anchor::Center, {0, (top + bottom) / 2}, {kit::ContentWidth, top - bottom});
    const float gridTop = top - CardAbove - FramePadding;
    const float rowsBottom = bottom + FramePadding;
    // The rows keep the rhythm that they have at 9:16: what a taller window adds lies in the card around them.
    const float rowsRoom = gridTop - rowsBottom - kit::addedHeight();
    // The rows share the card's height, as the scrolling browser's share its page. Rows too few to fill it even that
    // far apart keep together, and rows that hardly fit come closer together. A campaign's stage starts its six rows
    // under the title; another stage's block stands in the middle of the room under the title, however many rows it
    // has.
    const int rows = rowCount(count, playMode());
    const float shared = rowsRoom / static_cast<float>(rows);
    if (shared > MostPitch) {
        rowPitch_ = Pitch;
    } else if (shared >= Pitch || rows == 1) {
        rowPitch_ = std::max(shared, Pitch);
    } else {
        rowPitch_ = std::max((rowsRoom - LevelButton::Size) / static_cast<float>(rows - 1), LeastPitch);
    }
    stageNoText_->node().parent()->setY(top - FramePadding - kit::Target / 2);
    const float firstRowTop = buttonPosition(0, count).y + LevelButton::Size / 2;
    grid_->setY(playMode() == GamePlayMode::NORMAL ? gridTop - firstRowTop : (gridTop + rowsBottom) / 2);
}

void LevelsPage::setInView(bool inView) {
    if (std::exchange(inView_, inView) == inView) {
        return;
    }
    if (inView) {
        fillButtons();
    } else {
        grid_->destroyChildren();
        levelButtons_.clear();
    }
}

void LevelsPage::fillButtons() {
    const int count = static_cast<int>(page_.levels.size());
    while (std::ssize(levelButtons_) < count) {
        levelButtons_.push_back(&grid_->spawn<LevelButton>("Level", kind_));
    }
    bool marked = false;
    for (int index = 0; index < std::ssize(levelButtons_); ++index) {
        LevelButton& button = *levelButtons_[index];
        if (!button.node().setActive(index < count).active()) {
            continue;
        }
        const LevelBrowser& level = page_.levels[index];
        marked = page_.marks(level, playMode()) || (marked && kind_ == BrowserKind::Paged);
        button.SetHomePosition(buttonPosition(index, count));
        button.init(level, marked, designedLevelId(index));
    }
}

std::string LevelsPage::designedLevelId(int index) const {
    const auto& levels = globals().designedLevels;
    const std::size_t position = (stageNo() - 1) * LevelPages::NoOfLevelsPerPage + index;
    return playMode() == GamePlayMode::FRIEND_DESIGNED_LEVELS && position < levels.size() ? levels[position]._id : "";
}

int LevelsPage::rowCount(int count, int gamePlayMode) const {
    return gamePlayMode == GamePlayMode::NORMAL ? pageCols : std::max((count + pageRows - 1) / pageRows, 1);
}

Vec2 LevelsPage::buttonPosition(int index, int count) const {
    const int row = index / pageRows;
    const int inRow = std::min(count - row * pageRows, pageRows);
    const int rows = rowCount(count, playMode());
    return Vec2{2 * (index % pageRows) - (inRow - 1), (rows - 1) - 2 * row} * (Vec2{Pitch, rowPitch_} / 2);
}

int LevelsPage::getLevelButtonIndex(int levelNo) {
    const int digit = levelNo % 10;
    return playMode() == GamePlayMode::NORMAL && digit < pageRows ? levelNo - 2 * digit + 4 : levelNo;
}

void buildStagesLockedPage(Node& page) {
    kit::followTheme(kit::emptyState(page, "lock", "Complete more stages\nto unlock the next ones."));
}

}  // namespace pellow
