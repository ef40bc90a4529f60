#pragma once

#include <vector>

#include "model/Codes.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Challenges.h"

namespace pellow {

class ListViewManager;

/// Lists the week's challenges up to today. A day leads to its next level or, once it is over, to its leaderboard.
class DailyChallengeScreen : public Screen<DailyChallengeData> {
public:
    /// Opens a day's leaderboard as soon as the week is there; an empty id stands for today.
    void landOnLeaderboard(const std::string& challengeId);

private:
    void build() override;
    void Init(const DailyChallengeData& data) override;
    void CleanUp() override;
    void OnBtnBack() override;
    Callback<bool> leaver();

    void getDailyChallenges();
    /// Reads the stored week again; `status` tells why it may still be empty.
    void getDailyChallengesCallback(int status);
    /// Lists the stored week; false, with the list empty, when the saved game would not give it.
    bool populateLVDailyChallenges();

    void lvDailyChallengesBtnClickHandler(const std::string& btnText, const std::string& id);
    void startDailyChallengeLevel(const std::string& challengeId, int levelNo);
    void onPeriodClick(int leaderBoardType, const char* sceneName);
    void openLeaderboard(int leaderBoardType, int skillLevel = Status::NO);

    ListViewManager* listViewDailyChallenges_ = nullptr;

    std::vector<DailyChallengeDef> dailyChallengesList_;
    /// The day whose leaderboard was opened last; the week's buttons show it again.
    DailyChallengeDef dailyChallengeLb_;
    bool waitingForResponse_ = false;
    Callback<> onWeekLoaded_;
};

}  // namespace pellow
