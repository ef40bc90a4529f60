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
constexpr float GridY = -80;
/// From the centre of the first row.
constexpr float TitleRise = 185;
/// Around the title and the levels, inside the card.
constexpr float FramePadding = kit::Margin;
constexpr float FrameEdgeWidth = 4;
/// The scrolling browser's buttons stand this far up into the foot of its pages.
constexpr float ButtonsRise = 15;
/// However tall the window, the rows are pulled no further apart than this.
constexpr float MostPitch = 2 * Pitch;

int playMode() {
    return RunningLevel::state().gamePlayMode;
}

}  // namespace

void LevelsPage::onCreate() {
    // The paged browser shows a stage at a time, often a short one: a card keeps it from floating on the page.
    if (kind_ == BrowserKind::Paged) {
        node().stretch();
        frame_ = &kit::card(node(), kit::CardCorner).setOutline(FrameEdgeWidth, kit::CardEdge);
    }
    Node& heading = node().addChild("Heading").setSize({GridWidth, kit::Target});
    stageNoText_ = &kit::label(heading, "", kit::TextSize::Heading, kit::TextColor, Align::MiddleLeft);
    const auto open = [this] { onStageLbClick(); };
    leaderboardBtn_ = &kit::iconButton(heading, "onStageLbClick", "leaderboard", kit::Violet, open, kit::Target).node();
    leaderboardBtn_->place(Anchor::Right);
    grid_ = &node().addChild("Levels").setY(GridY);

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
    const bool resized = std::exchange(arrangedHeight_, node().height()) != node().height();
    if (frame_ || resized) {
        placeParts();
    }
    if (resized && inView_) {
        fillButtons();
    }
}

void LevelsPage::placeParts() {
    const int count = std::max(static_cast<int>(page_.levels.size()), 1);
    if (kind_ == BrowserKind::Scroller) {
        // The title keeps to the top of the page, and the rows share the height down to the buttons at its foot
        // evenly, the last row keeping as far above them as the rows are apart.
        const float top = node().height() / 2 - kit::Margin;
        const float gridTop = top - kit::Target - kit::Gap;
        const float room = gridTop - (ButtonsRise - node().height() / 2);
        const int rows = rowCount(count, playMode());
        const float gap = (room - static_cast<float>(rows) * LevelButton::Size) / static_cast<float>(rows);
        rowPitch_ = std::clamp(LevelButton::Size + gap, Pitch, MostPitch);
        stageNoText_->node().parent()->setY(top - kit::Target / 2);
        grid_->setY(gridTop - (static_cast<float>(rows - 1) * rowPitch_ + LevelButton::Size) / 2);
        return;
    }
    rowPitch_ = Pitch;
    const float firstRowY = GridY + buttonPosition(0, count).y;
    float top = firstRowY + TitleRise + kit::Target / 2 + FramePadding;
    float bottom = GridY + buttonPosition(count - 1, count).y - LevelButton::Size / 2 - FramePadding;
    // The paged browser's card keeps to the top of the page and reaches down to its foot, however few levels the
    // stage has. A stage that hardly fits stays in the middle, as far from the bar above as from the buttons below.
    float rise = 0;
    if (frame_) {
        const float room = node().height();
        const float gap = std::min((room - (top - bottom)) / 2, kit::Margin);
        rise = room / 2 - gap - top;
        top += rise;
        bottom = std::min(bottom + rise, -room / 2 + gap);
        frame_->node().place(Anchor::Center, {0, (top + bottom) / 2}, {kit::ContentWidth, top - bottom});
        // The rows share the card's height, as the scrolling browser's share its page. Rows too few to fill it even
        // that far apart keep together under the title.
        const int rows = rowCount(count, playMode());
        const float rowsRoom = firstRowY + rise + LevelButton::Size / 2 - (bottom + FramePadding);
        const float shared = rowsRoom / static_cast<float>(rows);
        rowPitch_ = shared <= MostPitch ? std::max(shared, Pitch) : Pitch;
    }
    stageNoText_->node().parent()->setY(firstRowY + TitleRise + rise);
    grid_->setY(firstRowY + rise - buttonPosition(0, count).y);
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

int LevelsPage::rowCount(int count, int gamePlayMode) {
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
