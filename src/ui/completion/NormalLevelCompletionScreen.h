#pragma once

#include "ui/completion/LevelRewardScreen.h"

namespace pellow {

class ColorRaceLevelCompleteRow;

/// Follows a solved level of the campaign, a designed level or a maze. Once its coins are counted it goes on to an
/// island piece, the stage's reward or the next level.
class NormalLevelCompletionScreen : public LevelRewardScreen {
public:
    /// Leaves without paying.
    void OnBtnBack() override;

private:
    void buildExtras(const Slots& slots) override;
    void Init(const LevelCompletionData& data) override;
    void onRevealed() override;
    void onPaid() override { CheckIslandUnlock(); }
    void onCounted() override;

    void CheckIslandUnlock();
    void openIslandScreen();
    void openStageScreen() const;
    void loadNextLevel() const;

    void onBtnHome();
    void onBtnLevelLeaderBoard() const;
    static void onBtnReviewClick();
    void onBtnShareClick() const;
    void onBtnOptionalShareClick() override;

    ColorRaceLevelCompleteRow* raceRow_ = nullptr;
    /// The campaign's last level has been solved.
    bool isGameEnd_ = false;
    /// An island piece is due after the count-up.
    bool loadMetaScreen_ = false;
};

}  // namespace pellow
