#pragma once

#include "ui/completion/ResultScreen.h"

namespace pellow {

/// An alternative level-end screen for every play mode, in the board's theme, with a video offer and a link to the
/// store.
class AdLevelCompletionScreen : public ResultScreen {
public:
    /// Asks for the week's fastest times on the level.
    void getTopScorer();
    /// Logs where the dialog and the ad panel stand.
    void displayInfo() const;

private:
    void buildExtras() override;
    void Init(const LevelCompletionData& data) override;
    void fillLevelCompletedData(int gamePlayMode);
    void showCampaign();
    void showPack(bool isTestPlay);
    void showTournament();
    void setDialogSize() override;
    /// Closer than the other result's lines, for the store's row below the actions needs its room.
    float bodySpacing() const override { return 16; }
    Color backdropColor(Color background) const override;
    void fillLBData() override;
    void exitFromGameScreen() override;
    /// It stands in for that screen; the scene change ends this one.
    ScreenType closedByBack() const override { return ScreenType::NormalLevelCompletionScreen; }

    void onBtnNextLevel() override;
    void onBtnShareClick() override;
    void onLoggedIn() override;
    static void onBtnAdClick();

    Node* adPanel_ = nullptr;
    /// Flips with every fill of the board.
    bool isFirstFilled_ = false;
};

}  // namespace pellow
