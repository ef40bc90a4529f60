#pragma once

#include "ui/completion/ResultScreen.h"

namespace pellow {

/// Closes a daily challenge with its total time and the friends' fastest times.
class DCstageCompletionScreen : public ResultScreen {
private:
    void buildExtras() override;
    float boardRowHeight() const override;
    void Init(const DCstageCompletionData& data) override;
    void setDialogSize() override;
    Color backdropColor(Color background) const override { return background; }
    void fillLBData() override;
    void exitFromGameScreen() override;
    ScreenType closedByBack() const override { return ScreenType::DCstageCompletionScreen; }
    /// An entrance out of the theme's background, in place of the pop-in.
    void startMainAnim();

    /// A challenge with a level left goes on from its level list.
    void onBtnNextLevel() override { onBtnExit(); }
    void onBtnShareClick() override;
    void onLoggedIn() override;
    void onReviewChosen() override { completion::logEvent("Review_LC"); }
    void onLeaderboardChosen() override;
    static void onBtnHome();
    static void onBtnSettingsClick();
};

}  // namespace pellow
