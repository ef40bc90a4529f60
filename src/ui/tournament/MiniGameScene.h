#pragma once

#include "ui/kit/Buttons.h"
#include "ui/shell/ScreenType.h"

namespace pellow {

struct Theme;

/// What the maze and the number game share: the themed banner with the level and its time, the dialog behind the back
/// button, and the way a result is stored.
class MiniGameScene : public Component {
public:
    /// Whoever finishes a mini-game earns them all.
    static constexpr int starGotbyUser() { return 3; }

    virtual void onBtnBackGameClick();
    void onGameInfoDialogPop();
    void resumeGame() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }

    void showLevelNo(int levelNo);
    void showTime(const std::string& text) { timeValue_->setText(text); }

protected:
    void onCreate() override;
    void onStart() override;
    /// Colours what lies below the banner.
    virtual void applyTheme(const Theme& theme) = 0;

    void pauseGame() { isPaused_ = true; }
    void openGameInfoDialog();
    /// Says so in place of a board.
    void showUnplayableLevel();
    /// Stores the result, which moves the game state on to the next level, and opens the screen that ends the level.
    void completeLevel(int seconds, int moves, ScreenType screen);

private:
    bool isPaused_ = false;

    Text* levelNoValue_ = nullptr;
    Text* timeValue_ = nullptr;
};

/// For the log: each number is followed by ", ".
std::string listText(const std::vector<int>& numbers);

}  // namespace pellow
