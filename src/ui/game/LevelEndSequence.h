#pragma once

#include <string>

#include "engine/motion/Routine.h"
#include "model/records/Config.h"
#include "model/records/Levels.h"
#include "services/AppManager.h"
#include "services/levels/LevelEnd.h"

namespace pellow {

class GameUIManager;
class HudView;
struct LevelCompletionData;

/// Ends a level: it celebrates the win, books the result, and opens the screens that the play mode calls for.
///
/// Booking moves the game state on to the next level, so whatever concerns the level just played is read from
/// `levelStatsForLevelComplitionScreen_`.
class LevelEndSequence : public Owner {
public:
    LevelEndSequence(GameUIManager& hud, HudView& view) : hud_(hud), view_(view) {}

    /// `time` is in seconds.
    Routine run(float time, int noOfMoves, bool isDemoInProgress);
    /// Counts the level as solved in no time, at this price. No celebration and no screen follows. False when it could
    /// not be stored, and then nothing has changed.
    bool bookSkip(int price);
    /// A level is booked once, as won or as skipped.
    bool hasBookedResult() const { return hasBookedResult_; }
    /// Once it is booked, the level that follows; none when the set or the campaign is over.
    const std::optional<LevelChoice>& next() const { return ending_.next; }

    /// The two answers to the popup that this level's end has chosen.
    void onBtnGiveAccessClick();
    void onBtnNotNowClick();

private:
    Routine celebrate(bool isWin);
    void bookWin(float time, int noOfMoves, bool isDemoInProgress);
    /// Books the win that `levelStatsForLevelComplitionScreen_` holds.
    void book();
    void showScreens();
    void tellNotSaved();
    void openScreens();
    void checkForPopUp(const std::string& sceneType);
    void displayAllScreensForNormalGame();
    void ShowNormalLevelCompletionScreen();
    void onLevelCompleteRateUsScreenPop() const;
    void displayPopUpScreen() const;
    void displayRewardScreen() const;
    LevelCompletionData completionData(bool isInterstitial) const;

    GameUIManager& hud_;
    HudView& view_;

    LevelStats levelStatsForLevelComplitionScreen_;
    PopUp currentPopUpObj_;
    /// What the level's end has booked, and so what the screens show.
    LevelEnding ending_;
    bool hasBookedResult_ = false;
    bool showInterstitial_ = false;
};

}  // namespace pellow
