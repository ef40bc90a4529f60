#pragma once

#include <optional>
#include <vector>

#include "base/Color.h"
#include "base/Files.h"
#include "model/records/Challenges.h"
#include "ui/completion/Actions.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Completion.h"

namespace pellow {

class Box;
class FriendsBoard;
class Particles;
class RankPanel;
class Text;
namespace kit {
class ExButton;
}

/// What the completion screens that report rather than pay have in common: the times, the player's ranks, the friends
/// board, and the buttons around them.
class ResultScreen : public Screen<LevelCompletionData> {
public:
    void CleanUp() override;
    void OnBtnBack() override;
    /// A click and nothing more: the board fills by itself.
    static void onBtnGetTopScorerLBClick();

    static std::string GetFileURL(const Path& path);
    /// What lies between the first `first` and the first `last`; empty when they are missing or out of order.
    static std::string getMiddleString(const std::string& input, const std::string& first, const std::string& last);

protected:
    /// Takes the record, shows its level and time, and hides whatever depends on the play mode.
    void showLevel(const LevelCompletionData& data);
    /// The friends board, a word of praise and, after the last level, the challenge's total.
    void showDailyChallenge(const std::optional<DailyChallengeDef>& challenge);
    /// Next, or else Exit.
    void offerNext(bool hasNext);
    void showPraise(std::string text);
    void showWarning(std::string text);
    void showTotalTime(int seconds);
    /// Shows the video button with its wobbling badge, or hides it.
    void offerVideo(bool offered);
    void applyTheme();

    /// Hands the card the height that a tall window has to spare: the board's rows take it first, then the space under
    /// the title and those between the card's parts widen by a margin at most, and the board keeps what is left under
    /// its rows, or all of it when it shows no rows.
    void giveRoom(float spare);
    /// Shows the board's loader until rows arrive or six seconds have passed.
    void awaitRows();
    /// The answer to a request for rows, which it holds as a vector.
    void getLeaderBoardCallback(int status, const std::any& rows);
    /// Nothing when the board has the player already, the player has chosen to hide, or there is no time to show.
    std::optional<LeaderBoard> missingOwnRow() const;
    /// Fills the board with made-up rows, for looking at it.
    void testLB();

    void turnOffCelebration();
    void onBtnExit();
    void onBtnFbLogin();

    LevelCompletionData incomingData_;
    std::vector<LeaderBoard> lbList_;
    /// The campaign's last level has been solved.
    bool isGameEnd_ = false;
    /// The player has logged in since the screen opened.
    bool fblogin_ = false;

    Box* themeFullPanelBackground_ = nullptr;
    Node* dialog_ = nullptr;
    Text* levelNoText_ = nullptr;
    Text* levelTimeText_ = nullptr;
    RankPanel* ranks_ = nullptr;
    FriendsBoard* board_ = nullptr;
    kit::ExButton* btnNext_ = nullptr;
    Node* btnLB_ = nullptr;
    Node* btnAbout_ = nullptr;
    Node* achievementPanel_ = nullptr;

private:
    virtual void buildExtras() = 0;
    /// The height of a row of the friends board: a whole target where the dialog is shown at its size.
    virtual float boardRowHeight() const;
    /// The room between the card's lines.
    virtual float bodySpacing() const;
    virtual void setDialogSize() = 0;
    /// The colour of the backdrop under a theme with this background.
    virtual Color backdropColor(Color background) const = 0;
    /// Adds the player's row to `lbList_` and shows the board.
    virtual void fillLBData() = 0;
    virtual void exitFromGameScreen() = 0;
    /// The screen that the back key closes.
    virtual ScreenType closedByBack() const = 0;

    virtual void onBtnNextLevel() = 0;
    virtual void onBtnShareClick() = 0;
    /// The player has logged in through the board's invitation.
    virtual void onLoggedIn() = 0;
    virtual void onReviewChosen() {}
    virtual void onLeaderboardChosen() {}

    void build() final;
    void buildCard();
    void buildActions();
    void onEnable() override;
    void onDisable() override;
    void onResize() override { setDialogSize(); }

    void startFriendsBoard();
    void bestScorerTimeout();
    void bestScorerGameUICallback();
    void showRows(std::vector<LeaderBoard> rows);
    void celebrationSetup();
    void startFreeHintAnim();
    void stopFreeHintAnim();
    Routine freeHintAnim();
    bool askForRating(const std::string& buttonText);

    void onFbScreenPop();
    void onLBItemClick(const std::string& userId);
    void onBtnLevelLeaderBoard();
    void onBtnReviewClick();
    void onBtnOptionalShareClick();
    void onBtnAchiementClick();
    void onBtnVideoAdClick();
    static void onBtnAboutClick();

    Box* themeBackground_ = nullptr;
    Text* apprText_ = nullptr;
    Text* totalTimeText_ = nullptr;
    Text* topWarnText_ = nullptr;
    Node* btnExit_ = nullptr;
    Node* btnVideoAd_ = nullptr;
    Node* btnVideoAdNoti_ = nullptr;
    Particles* celebration_ = nullptr;

    completion::ShareForHints shareForHints_;
    RoutineHandle wobble_;
    bool isRespPending_ = false;
};

}  // namespace pellow
