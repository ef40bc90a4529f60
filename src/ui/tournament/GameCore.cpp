/*
 * Runs a maze level from the first swipe to the completion screen. Nodes are built in onCreate(),
 * while the view, the level clock and the demo hand wait for onStart(), which first has to open a
 * maze. A swipe or a hint changes trail_ at once, and a routine then brings linePoints_, the part
 * already drawn, up to it point by point. animation_ is the lock between moves: while it runs,
 * swipes, undo and hints are refused. Reaching home marks the maze as finished, which ends both
 * the clock's loop and further swipes.
 */
#include "ui/tournament/GameCore.h"

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Box.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/levels/RunningLevel.h"
#include "ui/kit/Surface.h"
#include "ui/kit/TimeText.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Rewards.h"
#include "ui/tournament/MazeDemoHand.h"
#include "ui/tournament/MazeView.h"

namespace pellow {
namespace {

constexpr float ButtonSize = 150;
constexpr Seconds TimerStep = 0.2s;
constexpr float ButtonsHeight = 240;
/// Around the maze, as around the board, and a gap inside its tray at the sides too, for the outer walls are drawn
/// over the maze's edge.
constexpr Insets PanelInsets{kit::Margin + kit::Gap, kit::HeaderHeight + kit::Margin, kit::Margin + kit::Gap,
                             kit::BannerHeight + ButtonsHeight};
constexpr Seconds HintRest = 2s;

/// How a trail is animated: wider mazes have fewer points in a step.
struct Pace {
    // Points drawn for one step between neighbouring cells. With 4 of them, a move of 5 cells adds
    // 20 points.
    int totalFiller;
    Seconds removeLineTimeDelay;
    Seconds addLineTimeDelay;
};

// The bounds are inclusive: 14 columns still get 4 points a step, 15 to 29 get 3, and 30 or more
// get 3 at shorter delays. The waits for one added step come to 0.08 s, 0.096 s and 0.06 s.
Pace paceOf(const LevelData& maze) {
    if (maze.cols <= 14) {
        return {4, 0.02s, 0.02s};
    }
    return maze.cols <= 29 ? Pace{3, 0.02s, 0.032s} : Pace{3, 0.015s, 0.02s};
}

MazeSwipe mazeSwipe(Swipe swipe) {
    switch (swipe) {
        case Swipe::Left:
            return MazeSwipe::Left;
        case Swipe::Right:
            return MazeSwipe::Right;
        case Swipe::Up:
            return MazeSwipe::Up;
        case Swipe::Down:
            return MazeSwipe::Down;
    }
    return MazeSwipe::None;
}

}  // namespace

void GameCore::onCreate() {
    auto& detector = node().addChild("SwipeDetector").stretch().add<Touchable>().setDragAxis(Axis::Both);
    detector.onSwipe.connect(*this, [this](Swipe swipe) { OnSwipeDetected(mazeSwipe(swipe)); });
    tray_ = &node().spawn<Box>("MazeTray", kit::Navy.well, kit::Corner).node();
    gamePanel_ = &node().addChild("GamePanel").stretch(PanelInsets);
    MiniGameScene::onCreate();
    buildButtons();
    demoHand_ = &node().spawn<MazeDemoHand>("DemoHand");
}

void GameCore::buildButtons() {
    buttons_ = &kit::row(node(), ButtonsHeight, 68).dockBottom(ButtonsHeight, kit::BannerHeight);
    const auto add = [this](const char* name, const char* icon, kit::Tone tone, void (GameCore::*handler)()) {
        return &kit::iconButton(
            *buttons_, name, icon, tone, [=, this] { (this->*handler)(); }, ButtonSize);
    };
    add("onBtnUndoClick", "undo", kit::Grey, &GameCore::onBtnUndoClick);
    hintBtn_ = add("UseHint", "lightbulb", kit::Blue, &GameCore::UseHint);
    hintValue_ = &kit::badge(hintBtn_->node());
    kit::followProfile(*this, [this](const UserProfile& profile) {
        // A count below zero reads as 0, in line with UseHint(), which treats zero and less alike.
        hintValue_->setText(std::to_string(std::max(profile.remainingHints, 0)));
    });
    videoAdBtn_ = &add("onBtnVideoAdClick", "smart_display", kit::Green, &GameCore::onBtnVideoAdClick)->node();
}

void GameCore::keepButtonsByTheMaze() {
    // The play area spans the column from one gap under the banner to one gap over the buttons, which stand in the
    // middle of their row, as the board's does.
    const float buttonHeight = buttons_->childCount() > 0 ? buttons_->child(0).height() : ButtonSize;
    // The bottom edge is measured from the button's top, not from its row's. A button of 150 in
    // the row of 240 ends (240 + 150) / 2 = 195 above the banner, and the gap is added to that.
    const Insets tray{kit::Margin, kit::HeaderHeight + kit::Gap, kit::Margin,
                      kit::BannerHeight + (ButtonsHeight + buttonHeight) / 2 + kit::Gap};
    tray_->stretch(tray);
    Insets panel = PanelInsets;
    // Without a maze, or with no columns or rows to divide by, the panel keeps its plain insets.
    if (maze_ && maze_->cols > 0 && maze_->rows > 0) {
        const Vec2 room =
            node().size() - Vec2{PanelInsets.left + PanelInsets.right, PanelInsets.top + PanelInsets.bottom};
        // The smaller of the two ratios is the cell's side. A room of 900 by 1200 for 10 columns
        // and 12 rows gives min(90, 100) = 90, so the maze is 1080 high.
        const float height = std::min(room.x / maze_->cols, room.y / maze_->rows) * maze_->rows;
        // The maze keeps the size that fits its room and stands in the middle of its tray, which takes what a tall
        // screen has to spare, so the buttons stay right under the tray and above the banner.
        panel.top = tray.top + (node().height() - tray.top - tray.bottom - height) / 2;
        // The bottom inset is whatever remains, so the panel is exactly as high as the maze.
        // MazeView takes its cell width from the panel by the same ratios and arrives at the same
        // size.
        panel.bottom = node().height() - panel.top - height;
    }
    gamePanel_->stretch(panel);
    buttons_->dockBottom(ButtonsHeight, kit::BannerHeight);
}

// The order matters. The panel gets its final insets before the view is added to it, and the view
// exists before MiniGameScene::onStart() runs, because that call applies the theme and
// applyTheme() skips a view that is not there yet. A level without a maze hides the buttons and
// the tray and offers to skip it.
void GameCore::onStart() {
    restartClock();
    if (setLevelData()) {
        keepButtonsByTheMaze();
        view_ = &gamePanel_->add<MazeView>(*maze_);
        start(udpateLevelTime());
        videoAdBtn_->setActive(AdsManager::instance().isRewardedVideoAvailable());
        const GameState& state = RunningLevel::state();
        // The hand is for level 1 of the normal mode; a level 1 in another mode goes without it.
        isDemoLevel_ = state.levelNo == 1 && state.gamePlayMode == GamePlayMode::NORMAL;
        checkDemo();
    } else {
        buttons_->setActive(false);
        tray_->setActive(false);
        showUnplayableLevel();
    }
    MiniGameScene::onStart();
}

bool GameCore::setLevelData() {
    maze_ = RunningLevel::openMaze();
    if (maze_) {
        trail_.emplace(*maze_);
    }
    return trail_.has_value();
}

void GameCore::applyTheme(const Theme& theme) {
    if (view_) {
        view_->applyTheme(theme);
    }
}

// ---- Moves

void GameCore::OnSwipeDetected(MazeSwipe direction) {
    if (canMove() && !isPaused()) {
        demoHand_->hideDemoAnimation();
        trail_->swipe(direction);
        // The trail has already changed here; the routine just shows it. Its handle is kept so
        // that canMove() refuses the next swipe until the drawing is done.
        animation_ = start(updateAndAnimateLineData());
    }
}

void GameCore::onBtnUndoClick() {
    if (isLineAnimationFinished()) {
        MusicController::playClickEffects();
        trail_->undo();
        // An undo is drawn in one go, so it leaves animation_ alone and the next move can follow
        // at once.
        syncLinePointsWithData();
        checkDemo();
    }
}

void GameCore::UseHint() {
    demoHand_->hideDemoAnimation();
    // canMove() has to be asked first: it is true only with a trail, and a trail is made only from
    // an opened maze, so maze_ can then be read.
    if (!canMove() || maze_->solution.empty()) {
        return;
    }
    if (globals().userProfile->remainingHints <= 0) {
        openShop();
        return;
    }
    // A hint is played in two parts. beginHint() leaves the trail at the point the hint starts
    // from and returns the path to take from there, which waits in hintPath_ until the first part
    // is drawn. The button stays locked until inactiveHintForXSec() frees it.
    hintPath_ = trail_->beginHint();
    hintBtn_->setInteractable(false);
    animation_ = start(updateAndAnimateLineData());
    AppManager::instance().hintUsed();
}

Routine GameCore::updateAndAnimateLineData() {
    co_await animateLine();
    if (!hintPath_.empty()) {
        // The exchange empties hintPath_ as it hands the path over, so the next swipe does not
        // follow the same hint again.
        trail_->follow(std::exchange(hintPath_, {}));
        co_await animateLine();
        start(inactiveHintForXSec());
    }
    // This is asked after the drawing, so the completion screen waits until the player is seen at
    // home. The checkDemo() below then does nothing, as the maze is marked finished.
    if (trail_->isHome()) {
        onLevelCompletion();
    }
    checkDemo();
}

Routine GameCore::inactiveHintForXSec() {
    // The rest begins once the hint is fully drawn, not when the button is pressed.
    co_await wait(HintRest);
    hintBtn_->setInteractable(true);
}

Routine GameCore::animateLine() {
    const Pace pace = paceOf(*maze_);
    const std::vector<Vec2> points = view_->trailPoints(trail_->linePath(), pace.totalFiller);
    // Only the lengths are compared, so one run either adds points or takes them away. With 20
    // points drawn and 12 wanted, 8 are removed one by one. That is why a hint that first takes
    // back a wrong part needs two runs.
    while (linePoints_.size() != points.size()) {
        const bool grows = linePoints_.size() < points.size();
        if (grows) {
            linePoints_.push_back(points[linePoints_.size()]);
        } else {
            linePoints_.pop_back();
        }
        view_->drawTrail(linePoints_);
        co_await wait(grows ? pace.addLineTimeDelay : pace.removeLineTimeDelay);
    }
    // Points that differ while the lengths agree are put right here.
    syncLinePointsWithData();
    MusicController::playSfx("connect");
}

void GameCore::syncLinePointsWithData() {
    linePoints_ = view_->trailPoints(trail_->linePath(), paceOf(*maze_).totalFiller);
    view_->drawTrail(linePoints_);
}

void GameCore::checkDemo() {
    if (isDemoLevel_ && !maze_->isGameFinished) {
        demoHand_->showDemoAnimation(trail_->directionToShow());
    }
}

void GameCore::onLevelCompletion() {
    // Set before anything else, so that udpateLevelTime() ends its loop and canMove() turns false.
    // The 0 in the next call stands for the moves, which the maze does not count.
    maze_->isGameFinished = true;
    completeLevel(secondsPlayed(), 0, ScreenType::NormalLevelCompletionScreen);
    AdsManager::instance().doShowIntersialForGame(AdPlacements::OnLevelEnd);
}

// ---- The time and the hints

int GameCore::secondsPlayed() const {
    return static_cast<int>(playTime().count());
}

Routine GameCore::udpateLevelTime() {
    while (!maze_->isGameFinished) {
        // 1h / 1s is the plain number 3600, so the display starts again after an hour: 3725
        // seconds are shown as 125. The result handed to completeLevel() keeps the full time.
        showTime(kit::timeText(secondsPlayed() % (1h / 1s), 2));
        co_await wait(TimerStep);
    }
}

void GameCore::openShop() {
    pushScreen(ScreenType::ShopManager, NewShopManagerData{});
}

void GameCore::onBtnVideoAdClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::VideoAd,
               VideoAdData{.rewardType = RewardTypes::VIDEOAD, .placement = AdPlacements::OnGameScreen});
}

// ---- Results

void GameCore::getBestScorersCallback(int /*status*/, const std::vector<LevelBestScorer>& scorers) {
    // A later scorer of the same type replaces an earlier one, other types are passed over, and a
    // type that is absent leaves its old value in place.
    for (const LevelBestScorer& scorer : scorers) {
        if (scorer.type == LevelBestScorerTypes::GLOBAL) {
            globalBestScorer = scorer;
        } else if (scorer.type == LevelBestScorerTypes::FRIENDS) {
            friendBestScorer = scorer;
        }
    }
}

void GameCore::printPath(std::string_view name, const std::vector<int>& path) {
    logInfo("{}:{}", name, listText(path));
}

}  // namespace pellow
