#pragma once

#include <set>

#include "base/Instance.h"
#include "ui/levels/LevelBrowserScene.h"

namespace pellow {

struct LeaderBoard;

/// The level browser of the scene "Levels". It builds the landing page at once and the others one at a time, the
/// nearest first; pulsing dots stand in for a page that the player reaches before it is built.
class LevelsUIManager : public LevelBrowserScene, public Instance<LevelsUIManager> {
public:
    LevelsUIManager() : LevelBrowserScene(1) {}

    bool isPageBuilt(int pageNo) const { return pageContainers_.at(pageNo - 1)->childCount() > 0; }

    /// Accepts one answer with the player's rank in the stage in view, until the page is turned. No service gives
    /// that rank yet.
    void awaitStageRank();
    /// `row` may be null.
    void getMyLeaderBoardRankCallback(int status, const LeaderBoard* row);

    /// With thousands separators and two decimals, unless these are zero.
    static std::string MyCustomFormat(double number);
    /// The levels of a daily challenge, a tournament or a designed pack, as the campaign's are stored.
    template <class Row>
    static std::vector<GameLevel> getGameLevelList(const std::vector<Row>& rows);

private:
    void showPages() override;
    void jumpToPage(int pageNo) override;

    void populateLevelsPage(int pageNo);
    Routine startCreatingPages();
    int nextPageToBuild();
    void onScrolled();
    void onPageSelect(int pageNo);
    void newPageFilled(int pageNo);
    void buildScreenLoader();
    void showScreenLoader(bool show);
    void populateUserLBData(const LeaderBoard& row);

    std::vector<Node*> pageContainers_;
    std::set<int> pendingScreensList_;
    /// The player has left the landing page, so the order of building follows the player from now on.
    bool useList_ = false;
    int pageAtRest_ = 0;
    Node* screenLoaderPanel_ = nullptr;
    bool isLBRespPending_ = false;
    int currentStageLB_ = 0;
};

template <class Row>
std::vector<GameLevel> LevelsUIManager::getGameLevelList(const std::vector<Row>& rows) {
    std::vector<GameLevel> levels;
    for (const Row& row : rows) {
        levels.push_back({.levelNo = row.levelNo,
                          .levelDetail = row.levelDetail,
                          .levelSolution = row.levelSolution,
                          .isLocked = row.isLocked,
                          .difficultyLevel = row.difficultyLevel,
                          .score = row.score,
                          .moves = row.moves,
                          .time = row.time,
                          .stars = row.stars,
                          .status = row.status});
        if constexpr (requires { row.id; }) {
            levels.back().id = row.id;
        }
    }
    return levels;
}

}  // namespace pellow
