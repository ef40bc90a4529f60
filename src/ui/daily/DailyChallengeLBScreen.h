#pragma once

#include <optional>
#include <vector>

#include "model/records/Social.h"
#include "ui/kit/Frames.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Challenges.h"

namespace pellow {

class RankingView;

/// Ranks the total times of one day's challenge. The day has one board: every period, tab and skill level loads it
/// anew.
class DailyChallengeLBScreen : public Screen<DailyChallengeLBData> {
public:
    /// Confirms the tab and the skill level that were asked for, so that pressing them again loads nothing. The screen
    /// itself never does so.
    void updateBtnsUI();

private:
    void build() override;
    void Init(const DailyChallengeLBData& data) override;
    void CleanUp() override;
    void OnBtnBack() override;
    void leave();
    /// The player has closed the loader or the dialog of a failure: without a board, that closes the screen.
    Callback<bool> leaverUntilLoaded();

    void onBtnGlobalClick();
    void onBtnFriendsClick();
    void onFbScreenPop();
    void onSkillClick(int skillLevel);
    void showTabs();

    void loadLeaderboard();
    void getDailyLeaderBoardCallback(int status, std::vector<LeaderBoard> rows);
    /// Answers the player's own row, if the board has it.
    std::optional<LeaderBoard> populateLVDailyChallengesLB(std::vector<LeaderBoard> rows);
    void getMyLeaderBoardRankCallback(int status, const std::optional<LeaderBoard>& row);
    void logEvent() const;

    Text* topTitle_ = nullptr;
    Text* dayText_ = nullptr;
    kit::Tabs* audienceTabs_ = nullptr;
    kit::Tabs* skillLevelButtons_ = nullptr;
    RankingView* ranking_ = nullptr;

    Callback<> OnPop_;
    DailyChallengeDef dailyChallengeLb_;
    int leaderBoardType_ = 0;
    /// The tab and the skill level that were asked for, and those that were confirmed.
    int currentCalledLBType_ = 0;
    int currentskillType_ = 0;
    int leaderBoardTypeFriendGlobal_ = 0;
    int currentlySelectedSkillLevel_ = 0;
    /// Renewed for each load: it drops the earlier board and own rank that are still on their way.
    Owner request_;
    bool oneTimeLoaded_ = false;
};

}  // namespace pellow
