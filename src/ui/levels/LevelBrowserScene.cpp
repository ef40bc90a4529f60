/*
 * Holds what the level browsers have in common: the pager, the themed banner, the bottom buttons,
 * the ranking row and the loading of levels. Creation only builds the nodes; the start then picks
 * the way to load by play mode, reads the level counts from the database into the page model and
 * hands over to the subclass through showPages. From there the subclass reports page changes to
 * showStage and asks isInView which pages need content. The page model has to be filled before
 * showPages runs, and it stays empty when there are no levels.
 */
#include "ui/levels/LevelBrowserScene.h"

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/records/Designer.h"
#include "platform/Prefs.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "services/designer/DesignedLevels.h"
#include "services/levels/LevelStart.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "store/DatabaseManager.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Surface.h"
#include "ui/levels/BrowserRoutes.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Rewards.h"
#include "ui/shell/records/Social.h"
#include "ui/social/ListviewItem.h"

namespace pellow {
namespace {

// Taken off the pages' height while the buttons show, and given back to the pages when they are
// hidden.
constexpr float BottomBarHeight = 200;
/// Lifts the buttons, whose captions hang below their row, so that the captions keep a gap above the banner and the
/// buttons as much below the levels.
constexpr float CaptionLift = 26;
// How far from its resting place the banner starts before it slides in.
constexpr float BannerDropHeight = 1125;
constexpr float TallScreenRatio = 2.1F;
constexpr float StatusBarHeight = 75;
// The wait has to be exceeded: exactly ten minutes after the last offer is still too soon.
constexpr TimeSpan DailyRewardInterval = 10min;

/// Offers the daily reward at most every ten minutes, once today's has been claimed.
void checkDailyReward(const Owner& owner) {
    const DateTime now = DateTime::now();
    // The first visit only starts the clock. The date stored here is read back below as now, the
    // difference is zero, and nothing is offered until more than ten minutes later.
    if (!prefs().hasKey("isFirstTimeDR")) {
        prefs().setString("isFirstTimeDR", "No");
        prefs().setDate("lastDisplayDR", now);
    }
    const AppManager& app = AppManager::instance();
    // A missing date counts as thirty days ago, so it cannot hold the offer back.
    const DateTime last = prefs().getDate("lastDisplayDR").value_or(now.addDays(-30));
    if (!app.isTodayDailyRewardAvailed() || now - last <= DailyRewardInterval) {
        return;
    }
    // Stamped before it is known whether there are rewards to show, so a look that finds none also
    // waits ten minutes for the next.
    prefs().setDate("lastDisplayDR", now);
    if (const auto rewards = app.doShowNewDailyReward() ? app.getNewDailyRewardsFromLocals() : std::nullopt) {
        const Callback<bool> click{owner, [](bool) { MusicController::playClickEffects(); }};
        pushScreen(ScreenType::DailyRewardScreen,
                   DailyRewardScreenData{.fromLocal = true, .rewardList = *rewards, .onPop = click});
    }
}

}  // namespace

int LevelBrowserScene::playMode() {
    return RunningLevel::state().gamePlayMode;
}

void LevelBrowserScene::onCreate() {
    pager_ = &node().spawn<Pager>("Pages");
    // Assumes that the buttons are shown; loadLevels sets the bottom again once the play mode has
    // decided it.
    pager_->node().stretch({.top = kit::HeaderHeight, .bottom = kit::BannerHeight + BottomBarHeight});
    kit::EmptyState& empty = kit::emptyState(node(), "grid_off", "There are no levels here yet.");
    // This picture lies straight on the themed page, so it has to be recoloured whenever the theme
    // changes.
    kit::followTheme(empty);
    emptyState_ = &empty.node();
    buildBottomButtons();
    userRankData_ = &node().spawn<ListviewItem>("UserRank");
    userRankData_->node().place(Anchor::Bottom, userRankDataDefaultPos);
    buildBanner();
}

void LevelBrowserScene::buildBanner() {
    auto& banner = node().spawn<ThemedBanner>(
        "TopBanner", "onBtnBackClick", [this] { onBtnBackClick(); }, kit::Action{}, ThemedBanner::Scene::Page);
    topBanner_ = &banner.node();
    topBannerText_ = &banner.addText("Title", "Levels", kit::TextSize::Title);
    // Equal room on both sides keeps the title centred and clear of the back button.
    topBannerText_->node().stretch({.left = 160, .right = 160});
}

void LevelBrowserScene::buildBottomButtons() {
    bottomBtns_ =
        &kit::row(node(), BottomBarHeight, 64).dockBottom(BottomBarHeight, kit::BannerHeight + kit::Gap + CaptionLift);
    // The handler is a pointer to a member function. The button's callback copies it, because the
    // callback outlives this function's locals.
    const auto add = [this](const char* name, const char* icon, const char* text, kit::Tone tone, auto handler) {
        kit::caption(kit::iconButton(*bottomBtns_, name, icon, tone, [=, this] { (this->*handler)(); }), text);
    };
    add("onBtnFirstClick", "first_page", "First", kit::Grey, &LevelBrowserScene::onBtnFirstClick);
    add("onBtnCurrentClick", "my_location", "Current", kit::Green, &LevelBrowserScene::onBtnCurrentClick);
    add("onBtnStageLBClick", "leaderboard", "Ranking", kit::Violet, &LevelBrowserScene::onBtnStageLBClick);
    add("onBtnLastClick", "last_page", "Last", kit::Grey, &LevelBrowserScene::onBtnLastClick);
}

void LevelBrowserScene::onStart() {
    dropBanner();
    AppManager::instance().currentScene(SceneTypes::LEVEL_BROWSER);
    scaleDragThreshold();
    MusicController::setupMusic();
    // Set before loading, so the back action has an answer even when loading ends without any
    // pages.
    ScreensManager::instance().setBackHandler({*this, [this] { onBtnBackClick(); }});
    loadLevels();
}

void LevelBrowserScene::dropBanner() {
    const Vec2 screen = engine().viewport().screenSize();
    // On a screen 1080 wide the limit is 1080 * 2.1 = 2268: a height of 2400 counts as tall, 1920
    // does not. Both this and the Android 15 check have to hold.
    const bool belowStatusBar = screen.y > screen.x * TallScreenRatio && AppManager::instance().isAndroid15();
    // The banner is moved away at once and the tween brings it back, so it is not seen at rest
    // before the 0.1 s delay is over.
    Node& banner = topBanner_->setOffset({0, BannerDropHeight});
    tween(banner)
        .offsetTo({0, belowStatusBar ? -StatusBarHeight : 0}, 0.8s)
        .ease(Ease::OutElastic)
        .overshoot(0.1F)
        .period(0.5F)
        .delay(0.1s);
}

void LevelBrowserScene::loadLevels() {
    const int mode = playMode();
    // The buttons have to be switched before the pager is stretched, because the stretch reads
    // their state. Its bottom margin is 150 + 200 = 350 with them and 150 without.
    bottomBtns_->setActive(mode == GamePlayMode::NORMAL || mode == GamePlayMode::TEST_DESIGNED_LEVELS ||
                           mode == GamePlayMode::OWN_DESIGNED_LEVELS);
    // Without the buttons, the pages reach down to the banner.
    pager_->node().stretch(
        {.top = kit::HeaderHeight, .bottom = kit::BannerHeight + (bottomBtns_->active() ? BottomBarHeight : 0)});
    AppManager& app = AppManager::instance();
    const auto onChallengeLevels = [this](int status, const auto&) {
        // Any other status builds no pages and leaves the empty state as it is.
        if (status == Constants::Success) {
            buildPages();
        }
    };
    switch (mode) {
        case GamePlayMode::NORMAL:
            // Checked only in normal play, so the other modes open without the reward screen in
            // the way.
            checkDailyReward(*this);
            return buildPages();
        case GamePlayMode::DAILY_CHALLENGE:
            return app.getDailyChallengeLevelsList_Firestore(RunningLevel::state().challengeId,
                                                             {*this, onChallengeLevels});
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            showPack(Navigation::previous().selectedPackId);
            return buildPages();
        case GamePlayMode::TOURNAMENT:
            topBannerText_->setText("Tournament");
            return buildPages();
    }
}

void LevelBrowserScene::buildPages() {
    // The guard also covers showPages, which readPages calls at its end, so a failure while the
    // first pages are being filled is handled here too.
    try {
        readPages();
    } catch (const std::exception& error) {
        // Not the empty state: there are levels, but the saved game would not give them.
        logError("The level browser cannot be opened: {}", error.what());
        emptyState_->setActive(false);
        // The browser is left only when the player has dismissed the message.
        tellNotOpened("the levels", {*this, [](bool) { leaveLevelBrowser(); }});
    }
}

void LevelBrowserScene::readPages() {
    DatabaseManager& db = DatabaseManager::instance();
    const GameState& state = RunningLevel::state();
    // The rows are those of the pack that the browser was opened for, and the last open level is that of the pack the
    // player came from. Every way into a pack's browser sets both to the same pack.
    LevelSet rows = levelSetOf(state);
    rows.packId = globals().uiTarget.selectedPackId;
    LevelSet opened = rows;
    opened.packId = globals().uiPrevious.selectedPackId;
    const int count = db.openLevelBrowser(rows);
    // The empty state stays on view, and the page model keeps zero pages, which turnTo checks for.
    if (count == 0) {
        return;
    }
    // A level number left over from earlier play counts only if the player has just come back from
    // that level; otherwise 0 stands for none.
    const int playedLevelNo = state.levelNo > 0 && Navigation::cameFromLevel("Levels") ? state.levelNo : 0;
    const int lastUnlocked = db.GetLastUnlockedGameLevel(opened);
    // Copies the level set, since the page model keeps this function and calls it after readPages
    // has returned. Rows are thus read in ranges when a page needs them, not all at once.
    const auto readRows = [rows](int first, int levels) {
        return DatabaseManager::instance().GetLevelBrowserRows(rows, first, levels);
    };
    pages_ = LevelPages({.count = count,
                         .lastUnlockedLevelNo = lastUnlocked,
                         .lastUnlockedPosition = db.GetLevelBrowserPosition(rows, lastUnlocked),
                         .read = readRows},
                        playMode(), playedLevelNo);
    emptyState_->setActive(false);
    // Comes last, because the subclass asks the new page model for its page count and landing page
    // straight away.
    showPages();
}

void LevelBrowserScene::showStage(int stageNo) {
    currentStage_ = stageNo;
    // Every change of stage sends the ranking row back to its starting place.
    userRankData_->node().setOffset(userRankDataDefaultPos);
    // A locked page wins over the tournament's title; an ordinary stage 3 reads "Stage - 3".
    topBannerText_->setText(pages_.isStagesLockedPage(stageNo)       ? "Stages Locked"
                            : playMode() == GamePlayMode::TOURNAMENT ? "Tournament"
                                                                     : "Stage - " + std::to_string(stageNo));
}

bool LevelBrowserScene::isInView(int pageNo) const {
    const float width = pager_->viewLength();
    // A page is in view while its start lies less than a page's width from the scroll position. At
    // width 1080 and scroll 540, pages 1 and 2 are both 540 away and count, while page 3 is 1620
    // away. The one unit taken off keeps the neighbours out when a page rests a fraction off its
    // place, and the lower bound keeps the limit positive for a pager without width.
    return std::abs(pager_->scroll() - static_cast<float>(pageNo - 1) * width) < std::max(width - 1, 1.0F);
}

void LevelBrowserScene::turnTo(int pageNo) {
    MusicController::playClickEffects();
    // With no levels the click still sounds, but there is no page to jump to.
    if (pages_.noOfPages() > 0) {
        jumpToPage(pageNo);
    }
}

void LevelBrowserScene::openStageLeaderboard(int stageNo) {
    if (!canOpenLeaderboard()) {
        return;
    }
    MusicController::playClickEffects();
    // Remembers that the player was signed in when the leaderboard opened, to be compared with the
    // state when it closes. Once true it stays so for the life of this scene.
    isFbLogin_ = isFbLogin_ || platform::facebook().isLoggedIn();
    // Signing in or out changes whose levels these are.
    const auto reloadForAnotherPlayer = [this](bool) {
        // Signed out before and in now, or the other way round, reloads the scene by its own name;
        // with no change the pages stay as they are.
        if (platform::facebook().isLoggedIn() != isFbLogin_) {
            engine().loadScene(engine().sceneName());
        }
    };
    pushScreen(ScreenType::NormalLeaderBoard, NormalLBData{.onPop = {*this, reloadForAnotherPlayer},
                                                           .stageLevelId = "stage-" + std::to_string(stageNo)});
}

// Serves both the banner's button and the back handler set in onStart, so the two always leave the
// same way.
void LevelBrowserScene::onBtnBackClick() {
    MusicController::playClickEffects();
    leaveLevelBrowser();
}

}  // namespace pellow
