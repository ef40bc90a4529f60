#pragma once

#include "ui/designer/ListPage.h"

namespace pellow {

/// The best times on a designed level or a whole pack. It closes together with its loader or its message.
class LDLeaderboard : public Screen<LDLeaderboardData> {
public:
    void getLDLeaderboardCallback(int status, const std::vector<DesignedLevelLeaderBoard>& rows);

private:
    void build() override;
    void Init(const LDLeaderboardData& data) override;
    void OnBtnBack() override;
    void CleanUp() override { data_.onPop = {}; }

    bool isOfLevel() const { return data_.leaderboardType == DesignedLevelLeaderboardTypes::Level_LB; }
    void pop();
    void loadLDLeaderboard(const std::string& levelOrPackId);
    void populateLVLeaderboard(const std::vector<DesignedLevelLeaderBoard>& leaderboardItems);
    void onCreatorImageClick() const;
    void onListViewImageClick(int index) const;
    void onBtnShareClick();

    LDLeaderboardData data_;
    designer::ListPage* page_ = nullptr;
    std::string creatorId_;
    bool waitingForResponse_ = false;
};

}  // namespace pellow
