/*
 * Declares a level-end screen that is built once and then filled from a `LevelCompletionData`
 * record. The private methods fall into building, filling and button handlers, and they share the
 * part pointers and the stored record. The intro is public and apart from `Init`, so whoever opens
 * the screen decides whether it plays.
 */
#pragma once

#include <vector>

#include "ui/completion/Actions.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Completion.h"

namespace pellow {

class Box;
class Text;
namespace kit {
class Avatar;
class Badge;
class ExButton;
}  // namespace kit

/// The older level-end screen, for every play mode: the time, the player's own card and a way on. It pays nothing.
class LevelCompletion : public Screen<LevelCompletionData> {
public:
    // Drops the opener's callback, and with it whatever the callback holds on to. The rest of the
    // record stays.
    void CleanUp() override { incomingData_.onPop = {}; }
    void OnBtnBack() override;
    /// An intro that draws the lines, grows the buttons and counts the time up.
    void startAnimation();

private:
    void build() override;
    void buildScores(Node& body);
    void buildActions();
    void onStart() override { applyTheme(); }
    void onEnable() override;
    void onDisable() override;
    void onResize() override;
    void applyTheme();
    void anim();
    // A coroutine that waits between label changes; `startAnimation` hands it to `start`.
    Routine timeIncreament();

    void Init(const LevelCompletionData& data) override;
    void showPlayMode();
    void showCampaign();
    void showSecondText(std::string text);
    void showOwnCard(int score, int minuteDigits);
    void checkForAchievementsAndFreeHints();

    void onBtnNextLevel();
    void onBtnExit() const;
    void onBtnLevelLeaderBoard() const;
    static void onBtnShareClick();
    void onBtnOptionalShareClick();
    static void onBtnReviewClick();
    void onBtnAchiementClick();
    void onBtnVideoAd();
    void onBtnFbLogin();

    // The pointers from here on are null until `build` has set them. They refer to parts in the
    // screen's node tree, and this class never deletes them.
    Node* dialog_ = nullptr;
    Box* themeBackground_ = nullptr;
    Box* horLine_ = nullptr;
    Box* verLine_ = nullptr;
    Text* levelNoText_ = nullptr;
    Text* levelTimeText_ = nullptr;
    Text* lblTime_ = nullptr;
    Text* normalPlayLevelTimeText_ = nullptr;
    Text* secondText_ = nullptr;
    Text* lastLevelText_ = nullptr;
    Node* scores_ = nullptr;
    Node* bestScoresPanel_ = nullptr;
    Text* lblfriend_ = nullptr;
    Text* friendName_ = nullptr;
    Text* friendScore_ = nullptr;
    kit::Avatar* friendImage_ = nullptr;
    kit::Badge* achievementsNoti_ = nullptr;
    kit::ExButton* btnNext_ = nullptr;
    Node* btnExit_ = nullptr;
    Node* btnLb_ = nullptr;
    Node* btnFbLogin_ = nullptr;
    Node* btnAchievements_ = nullptr;
    Node* videoAdBtn_ = nullptr;
    std::vector<Node*> btnRateShare_;

    // A copy made by `Init`, so it still describes the level played when the running level has
    // changed.
    LevelCompletionData incomingData_;
    completion::ShareForHints shareForHints_;
};

}  // namespace pellow
