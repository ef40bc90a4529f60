// What goes out to other players, and what is known of them.

#include <algorithm>

#include "base/Log.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/UIGlobals.h"
#include "model/records/Rewards.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "services/levels/RunningLevel.h"
#include "ui/game/GameUIManager.h"
#include "ui/shell/NativeShareOlder.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"

namespace pellow {
namespace {

// Counted from the moment `firstNativeShare` runs, not from a result: the native share call is
// given no callback that could report one.
constexpr Seconds ShareRewardDelay = 1.5s;

// Both ways of sharing end here. The dialog depends on `giveReward` handing something back;
// without a reward nothing is shown.
void payShareReward() {
    if (const auto reward = AppManager::instance().giveReward(RewardTypes::FBSHARE)) {
        pushScreen(ScreenType::InfoDialogSmall, InfoData{.infoText = reward->msg});
    }
}

}  // namespace

// ---- Sharing

void GameUIManager::firstNativeShare() {
    // The key is stored before the share starts, so a second call skips this block and just
    // shares. A completed Facebook share sets the same key and so closes this block as well.
    if (prefs().getInt(UIGlobals::gameShareKey) != Status::YES) {
        prefs().setInt(UIGlobals::gameShareKey, Status::YES);
        giveShareReward_ = true;
        after(ShareRewardDelay, [this] { FinishedSharing(); });
    }
    nativeShare();
}

void GameUIManager::nativeShare() {
    // A standard exception from making the picture or from sharing it ends as a log line, so
    // callers need not handle it. The analytics event comes last and is therefore logged only when
    // the share call returned normally.
    try {
        NativeShareOlder::imageShareWrapper(Texts::shareText + Constants::storeRedirectUrl(),
                                            NativeShareOlder::sharePictureFile());
        AppManager::instance().logAnalyticsEvents("Others_Popup_Sharing");
    } catch (const std::exception& error) {
        logWarning("Sharing failed: {}", error.what());
    }
}

void GameUIManager::FinishedSharing() {
    // Reads the flag and clears it in one step, so a second call before the next first share pays
    // nothing.
    if (std::exchange(giveShareReward_, false)) {
        payShareReward();
    }
}

void GameUIManager::onBtnFacebookShareClick() {
    if (platform::facebook().isLoggedIn()) {
        fbLoginScreenPop();
        return;
    }
    FBScreenData login;
    login.title = Texts::fbLoginTitle;
    login.message = Texts::lbFbLoginMsg;
    login.fbAction = FBAction::Login;
    // The bool is ignored because `fbLoginScreenPop` asks for the login state itself. Leaving the
    // dialog without a login therefore shares nothing.
    login.onPop = {*this, [this](bool) { fbLoginScreenPop(); }};
    pushScreen(ScreenType::FBScreen, login);
}

void GameUIManager::fbLoginScreenPop() {
    if (platform::facebook().isLoggedIn()) {
        platform::facebook().shareLink(
            {.url = Constants::storeRedirectUrl()},
            {*this, [this](const platform::LinkShareResult& result) { optionalShareResult(result); }});
    }
}

void GameUIManager::optionalShareResult(const platform::LinkShareResult& result) {
    // With any other completion neither the key nor the reward is touched, so the player can still
    // earn it later.
    if (result.completion == platform::Completion::Done) {
        prefs().setInt(UIGlobals::gameShareKey, Status::YES);
        payShareReward();
    }
}

// ---- Captures

void GameUIManager::captureScreenShot() {
    // Cuts 8% off the top and off the bottom. On a screen of 1000 by 2000 the height is 2000 - 320
    // = 1680 and the start is 160, which leaves 160 rows above.
    const Vec2 screen = engine().viewport().screenSize();
    const auto rows = [&](float share) { return static_cast<int>(screen.y * share); };
    screenshotTex = takeScreenshot(static_cast<int>(screen.x), rows(1) - rows(0.16F), 0, rows(0.08F));
}

Picture GameUIManager::takeScreenshot(int imageWidth, int imageHeight, int startX, int startY) const {
    if (imageWidth <= 0 || imageHeight <= 0) {
        return {};
    }
    const Rect screen = engine().viewport().pixelRect();
    // `startY` counts up from the bottom edge, while the rectangle counts down from the top. With
    // a window 2000 high that begins at 0, a start of 160 and a height of 1680 give a top of 2000
    // - 1840 = 160.
    const Vec2 topLeft{screen.x + static_cast<float>(startX),
                       screen.max().y - static_cast<float>(startY + imageHeight)};
    Picture picture =
        Graphics::instance().screenshot().cropped(Rect::between(topLeft, topLeft + Vec2{imageWidth, imageHeight}));
    picture.saveJpeg(platform::device().dataDir() / fmt::format("screenshot_{}.png", RunningLevel::state().levelNo));
    return picture;
}

// ---- Best scorers

void GameUIManager::getDailyLeaderBoardCallback(int status, const std::any& resObj) {
    takeBestScorers(status, resObj, true);
}

void GameUIManager::getLeaderBoardCallback(int status, const std::any& resObj) {
    takeBestScorers(status, resObj, false);
}

void GameUIManager::takeBestScorers(int status, const std::any& resObj, bool callPlayerYou) {
    // Cleared before the answer is looked at, so that a failed request ends the wait too.
    isBestScorerRespPending = false;
    // The pointer form of `any_cast` gives null for another type instead of throwing. With a wrong
    // type or a bad status the earlier list stays as it was.
    if (const auto* rows = std::any_cast<std::vector<LeaderBoard>>(&resObj); rows && status == Constants::Success) {
        weeklyBestScorer = *rows;
        const auto own = std::ranges::find(weeklyBestScorer, globals().userProfile->userId, &LeaderBoard::userId);
        if (callPlayerYou && own != weeklyBestScorer.end()) {
            // Changes the row in the HUD's own copy of the list, not in the answer.
            own->firstName = "You";
        }
    }
    // Runs after a failure as well, so the end of the level does not hang on the leaderboard.
    levelCompletionMethod();
}

void GameUIManager::getBestScorersCallback(int status, const std::any& resObj) {
    const auto* rows = std::any_cast<std::vector<LevelBestScorer>>(&resObj);
    if (!rows || status != Constants::Success) {
        return;
    }
    // Of several rows with the same type the last one wins. A type that the answer lacks keeps its
    // earlier scorer, which is why a new set has to reset both first.
    for (const LevelBestScorer& row : *rows) {
        if (row.type == LevelBestScorerTypes::GLOBAL) {
            globalBestScorer = row;
        } else if (row.type == LevelBestScorerTypes::FRIENDS) {
            friendBestScorer = row;
        }
    }
}

}  // namespace pellow
