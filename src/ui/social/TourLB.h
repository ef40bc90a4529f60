#pragma once

#include <optional>
#include <vector>

#include "model/records/Social.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Frames.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Social.h"

namespace pellow {

class RankingView;

/// Ranks the times of one tournament, stage or level, among everybody or among friends, in the board's colours.
class TourLB : public Screen<TourLBData> {
public:
    /// Shows the answer that is awaited, in the order of its rows.
    void getLeaderBoardCallback(int status, const std::vector<LeaderBoard>& rows);
    /// `row` may be null.
    void getPlayerLeaderBoardRankCallback(int status, const LeaderBoard* row);

private:
    void build() override;
    void applyTheme();
    void Init(const TourLBData& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

    void onBtnGlobalClick();
    void onBtnFriendsClick();
    void onFbScreenPop();
    void onLoaderPop();
    void onInfoDialogPop();

    void selectTab(int tab);
    void loadLeaderboard(int tab);
    void populateLVLeaderBoard(const std::vector<LeaderBoard>& rows);

    std::optional<kit::Page> page_;
    kit::Tabs* tabs_ = nullptr;
    RankingView* ranking_ = nullptr;

    TourLBData data_;
    /// Renewed for each load, so that a late answer cannot land on the other tab.
    Owner request_;
    int globalFrndType_ = LeaderBoardTypes::GLOBAL;
    bool waitingForResponse_ = false;
};

}  // namespace pellow
