#pragma once

#include <any>
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "model/records/Challenges.h"
#include "model/records/Levels.h"
#include "model/records/Social.h"

namespace pellow {

class LoaderDots;
class Text;

/// Asks for the player's own ranks and shows them: the day's in a challenge, the week's and the month's in the
/// campaign. A rank takes no room until it has been asked for.
class RankPanel : public Component {
public:
    /// `onTopRank` runs when a rank is among the first five.
    explicit RankPanel(std::function<void()> onTopRank) : onTopRank_(std::move(onTopRank)) {}

    void getPlayerDailyChallengeRank(const DailyChallengeDef& challenge);
    void getPlayerLevelRanks(const LevelStats& levelstats);
    /// Shows the wait for the ranks of the current play mode.
    void startRanksAnimation();
    void stopRanksAnimation();
    /// Rolls made-up numbers through the level's ranks until the real ones arrive.
    Routine rankAnimCo();
    /// Answers that are still on their way will be dropped.
    void ignoreAnswers() { requests_.renew(); }

    /// The latest weekly or daily rank; 0 before any.
    int playerWeeklyRank() const { return playerWeeklyRank_; }

    /// Where it is set, this runs while a level's ranks are awaited, in place of a loader for each of them.
    Weak<LoaderDots> timeLoader;

private:
    struct Rank {
        Node* row = nullptr;
        Text* text = nullptr;
        LoaderDots* loader = nullptr;
    };

    void onCreate() override;
    Rank addRank(std::string title);
    void startLoader(const Rank& rank, Seconds firstDelay = {});
    void startLevelRankLoader();
    void stopRankLoader();
    void show(const Rank& rank, int value);
    void getMyLeaderBoardRankCallback(int status, const std::optional<LeaderBoard>& row);
    void onLevelRanks(int status, const std::any& result);

    std::function<void()> onTopRank_;
    Rank daily_;
    Rank weekly_;
    Rank monthly_;
    Owner requests_;
    bool isRankAnimStart_ = false;
    int playerWeeklyRank_ = 0;
};

}  // namespace pellow
