#pragma once

#include "ui/kit/Gauges.h"
#include "ui/shell/ScreenType.h"

namespace pellow {

struct Theme;

/// What the maze and the number game share: the themed banner with the level and its time, the dialog behind the back
/// button, the clock of play, and the way a result is stored.
///
/// The clock runs only while the game is not paused, the window has the focus and no screen is open over the scene,
/// so that a recorded time holds nothing but play. The back button's dialog, the settings, the shop and the background
/// pause it.
class MiniGameScene : public Component {
public:
    /// Whoever finishes a mini-game earns them all.
    static constexpr int starGotbyUser() { return 3; }

    virtual void onBtnBackGameClick();
    void onGameInfoDialogPop();
    /// Stops the clock and the moves.
    void pauseGame() {
        isPaused_ = true;
        pausedByFocus_ = false;
    }
    void resumeGame() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }
    /// The time played since the level started.
    Seconds playTime() const { return playTime_; }
    void restartClock() { playTime_ = {}; }

    void showLevelNo(int levelNo);
    void showTime(const std::string& text) { timeValue_->setText(text); }

protected:
    void onCreate() override;
    void onStart() override;
    void update() override;
    /// Pauses in the background, and goes on when the focus comes back unless something else had paused it first.
    void onFocus(bool focused) override;
    /// Colours what lies below the banner.
    virtual void applyTheme(const Theme& theme) = 0;

    /// A screen is open over the game.
    static bool isCovered();
    void openGameInfoDialog();
    /// Says so in place of a board, and offers to skip the level for nothing, so that it holds up no level after it.
    void showUnplayableLevel();
    /// Stores the result, which moves the game state on to the next level, and opens the screen that ends the level.
    void completeLevel(int seconds, int moves, ScreenType screen);

private:
    void onBtnSettingsClick();
    void onBtnShopClick();
    /// Books the skip and plays the next level, or goes back to the tournament when the set has no more.
    void onBtnSkipUnplayableClick();

    bool isPaused_ = false;
    bool pausedByFocus_ = false;
    bool isSkipped_ = false;
    Seconds playTime_{};
    kit::CoinCounter* coins_ = nullptr;

    Text* levelNoValue_ = nullptr;
    Text* timeValue_ = nullptr;
};

/// For the log: each number is followed by ", ".
std::string listText(const std::vector<int>& numbers);

}  // namespace pellow
