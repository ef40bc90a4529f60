#pragma once

#include <optional>
#include <vector>

#include "model/records/Social.h"
#include "ui/kit/Buttons.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Social.h"

namespace pellow {

class RankingView;

/// Ranks the players by the levels they have completed, on six tabs. A tab is a LeaderBoardTypes value.
class NormalLeaderBoard : public Screen<NormalLBData> {
public:
    /// Shows the answer that is awaited.
    void getLeaderboardCallback(int status, std::vector<LeaderBoard> rows);
    /// For developers: answers with forty sample players.
    void testLBCalbakc();

private:
    void build() override;
    void buildTabs();
    void Init(const NormalLBData& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

    void onTabClick(int tab);
    void onFbScreenPop();
    /// The player has closed the loader or the dialog of a failure.
    void stopWaiting();
    void leave();

    void loadLeaderboard(int tab);
    /// Answers the player's own row, if it is in the list below the podium.
    std::optional<LeaderBoard> populateLVLeaderBoard(std::vector<LeaderBoard> rows);
    void getMyLeaderBoardRankCallback(int status, const std::optional<LeaderBoard>& row);

    void showOwnCountry();
    /// Highlights a tab.
    void ApplyTopTabSprites(int selectedLbType);
    /// Makes a tab the one that is shown, which cannot be tapped.
    void setCurrentLBBtn(int tab);

    Node* body_ = nullptr;
    Node* back_ = nullptr;
    kit::Tabs* tabs_ = nullptr;
    std::vector<Button*> LBTypeButtons_;
    Icon* tabFlagImage_ = nullptr;
    Text* countryText_ = nullptr;
    RankingView* ranking_ = nullptr;

    Callback<bool> OnPop_;
    /// Renewed for each load, so that a late answer cannot land on another tab.
    Owner request_;
    /// The tab whose rows are shown; 0 before the first answer.
    int globalFrndType_ = 0;
    int currentCalledLBType_ = 0;
    int highlightedType_ = 0;
    bool waitingForResponse_ = false;
    bool isOneTimeLoaded_ = false;
};

}  // namespace pellow
