#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/Instance.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Node.h"
#include "model/records/Social.h"
#include "ui/game/board/BoardHud.h"

namespace pellow {

namespace platform {
struct LinkShareResult;
}

class DemoHand;
class HudView;
class LevelEndSequence;

/// The HUD of the Game scene and the flow of its level. It builds the scene, owns the pause flag that the board's clock
/// obeys, opens the screens that its buttons stand for, and hands a solved level to the LevelEndSequence.
class GameUIManager : public Component, public BoardHud, public Instance<GameUIManager> {
public:
    /// Every result gets this many.
    static constexpr int noOfStars = 3;

    GameUIManager();
    ~GameUIManager() override;

    // ---- Pausing and the plain buttons (GameUIManager.cpp)

    /// These two frame every screen that the HUD opens: the first comes before the push, the second is its close
    /// callback.
    void onAllBtnsClickConfig();
    void updateCurrentScreen();
    void pauseGame() { isPaused_ = true; }
    void resumeGame() { isPaused_ = false; }

    void onBtnBackGameClick();
    void onBtnSettingsClick();
    void onBtnShopClick();
    void onBtnResetClick();
    void getShop();
    void showGifts();

    /// A text over the board, at a position from the board's middle.
    void showNotification(const std::string& msg, Vec2 position, Seconds duration);
    /// The scene's canvas; null, and logged, when the HUD is not on one.
    Node* GetCanvasRectTransform() const;
    void ToggleFireworksOnStageCompletion(bool enable);
    /// Sends the banner and the strip of boosters away, as a win does, so that a result never lies over them.
    void clearBarsForResult();
    void ApplyBlueTheme();
    /// Fits the bars to the screen's shape. The board does this for itself.
    void setLaoutSize();

    // ---- Hints, skips, videos and ad breaks (GameUIManagerAids.cpp)

    void onBtnHintClick();
    void onBtnLevelSkipClick();
    /// Pays for the skip without checking the balance.
    void onLevelSkip(bool skip);
    /// A level that cannot be read is skipped for nothing, so that it holds up no level after it.
    void onBtnSkipUnplayableClick();
    void onBtnVideoAdClick();

    // ---- Sharing, captures and best scorers (GameUIManagerSocial.cpp)

    /// The first one pays the share reward, whatever the player does with the sheet.
    void firstNativeShare();
    void nativeShare();
    /// Pays the first share's reward, if it is still owed.
    void FinishedSharing();
    void onBtnFacebookShareClick();

    /// Keeps the screen without its top and bottom 8 % in `screenshotTex`, and in a file.
    void captureScreenShot();
    /// In pixels from the screen's bottom left. The file is named ".png" but holds a JPEG.
    Picture takeScreenshot(int imageWidth, int imageHeight, int startX, int startY) const;

    /// `resObj` holds a vector of LeaderBoard rows for the first two, and of LevelBestScorer rows for the third.
    void getDailyLeaderBoardCallback(int status, const std::any& resObj);
    void getLeaderBoardCallback(int status, const std::any& resObj);
    void getBestScorersCallback(int status, const std::any& resObj);

    Picture screenshotTex;
    std::vector<LeaderBoard> weeklyBestScorer;
    std::optional<LevelBestScorer> globalBestScorer;
    std::optional<LevelBestScorer> friendBestScorer;
    bool isBestScorerRespPending = true;
    /// A completion screen sets it to hear when `weeklyBestScorer` has arrived.
    Callback<> levelCompletionMethod;

    LevelEndSequence& levelEnd() const { return *levelEnd_; }

    // ---- For the board

    Bars bars() override;
    void showLevelNo(const std::string& text) override;
    void showTime(const std::string& text) override;
    bool isGamePaused() const override;
    bool isScreenOpen() const override;
    bool isAdBreakDue() const override { return doShowAdbreak_; }
    void checkForAdBreak() override;
    void onLineCompletion() override;
    void showGridFillMessage() override;
    void showUnplayableLevel() override;
    void onHintApplied(bool success) override;
    Routine onLevelCompletion(float time, int noOfMoves) override;
    bool isDemoLevel() override;
    void showDemo(const GridScript& grid) override;
    void mouseDown() override;
    void mouseUp() override;

private:
    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;

    void subscribe();
    void setPowerupsDemoStatus();
    void hintHighlight();
    void onTilesAnimCompletion();
    void onGameInfoDialogPop();
    /// From the winning stroke on, no button may take the player away from the result.
    bool isLevelOver() const;

    Routine hintBtnEmpty();
    void setVideoBtnStatus();
    /// Books a skip at this price and plays the next level, or leaves for the play mode's menu when there is none.
    void skipLevel(int price);
    void startLevelTest();
    void openAdBreakIfDue();
    void showAdbreakInterstitial();
    void endAdBreak();

    void fbLoginScreenPop();
    void optionalShareResult(const platform::LinkShareResult& result);
    void takeBestScorers(int status, const std::any& resObj, bool callPlayerYou);

    GridScript* grid_ = nullptr;
    HudView* view_ = nullptr;
    DemoHand* demo_ = nullptr;
    std::unique_ptr<LevelEndSequence> levelEnd_;

    bool isPaused_ = false;
    /// Kept apart from `isPaused_`, which only the screens that the HUD opens give back.
    bool isInBackground_ = false;
    bool isLevelPlayable_ = true;
    bool doShowAdbreak_ = false;
    bool isDemoInProgress_ = false;
    bool giveShareReward_ = false;
    RoutineHandle hintCoolDown_;

    /// When the hint and time-freeze buttons would be shown off. Nothing shows them yet.
    struct PowerupsDemo {
        bool canShowHintDemo = false;
        bool canShowTimeFreezeDemo = false;
        int levelHalfTime = 100;
        float hintDemoTime = 100;
        Seconds hintButtonAnimationTime = 1s;
    } powerupsDemo_;
};

}  // namespace pellow
