// A level whose text cannot be read holds up nothing: in every play mode it is skipped for free, and the next opens.

#include "model/Constants.h"
#include "model/Globals.h"
#include "model/records/Challenges.h"
#include "model/records/Designer.h"
#include "model/records/Rewards.h"
#include "platform/Prefs.h"
#include "play/PlayTest.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Designer.h"

namespace pellow::test {
namespace {

constexpr auto Unreadable = R"({"height":5,"wid)";
constexpr auto Day = "2026-03-02";
constexpr auto Pack = "knots";
/// The best time of a level played before it was damaged.
constexpr int BestTime = 30;

DatabaseManager& database() {
    return DatabaseManager::instance();
}

/// What the store holds of one level, in any play mode.
struct Stored {
    int status = 0;
    int time = 0;
    int score = 0;
    int isLocked = 0;

    template <class Row>
    static Stored of(const Row& row) {
        return {row.status, row.time, row.score, row.isLocked};
    }
};

struct Mode {
    std::string name;
    int gamePlayMode;
    /// The level that is damaged; the one after it is the next.
    int levelNo;
    /// Whether the level had been solved before, in `BestTime`.
    bool hasBest;
    std::string damaged = Unreadable;
};

void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

const Mode Modes[] = {
    {"Campaign", GamePlayMode::NORMAL, 35, false},
    // The store must not take a level that has lost its text for no level at all.
    {"CampaignWithoutText", GamePlayMode::NORMAL, 35, false, ""},
    {"TournamentMazeWithoutText", GamePlayMode::TOURNAMENT, 2, false, ""},
    {"DailyChallenge", GamePlayMode::DAILY_CHALLENGE, 1, false},
    // A solved level of a tournament is not played again.
    {"TournamentBoard", GamePlayMode::TOURNAMENT, 1, false},
    {"TournamentMaze", GamePlayMode::TOURNAMENT, 2, false},
    {"TournamentNumbers", GamePlayMode::TOURNAMENT, 3, false},
    {"FriendsPack", GamePlayMode::FRIEND_DESIGNED_LEVELS, 1, true},
};

class UnreadableLevel : public PlayTest, public testing::WithParamInterface<Mode> {
protected:
    const Mode& mode() const { return GetParam(); }

    /// Damages the mode's level and opens it as a player would.
    void open() {
        switch (mode().gamePlayMode) {
            case GamePlayMode::NORMAL:
                startOnHome(mode().levelNo - 1);
                database().dbConn().execute("UPDATE GameLevel SET levelDetail = ? WHERE levelNo = ?",
                                            {mode().damaged, mode().levelNo});
                game().level(mode().levelNo);
                return;
            case GamePlayMode::DAILY_CHALLENGE:
                startOnHome(10);
                play("tap onBtnDailyChallengesClick\n until screen DailyChallengeScreen\n wait 0.5");
                database().dbConn().execute(
                    "UPDATE DailyChallengeLevel SET levelDetail = ? WHERE challengeId = ? AND levelNo = ?",
                    {mode().damaged, Day, mode().levelNo});
                tap(std::string("onLevelBtnClick:") + Day);
                return;
            case GamePlayMode::TOURNAMENT:
                return openTournamentLevel();
            case GamePlayMode::FRIEND_DESIGNED_LEVELS:
                return openFriendsLevel();
        }
    }

    void openTournamentLevel() {
        startOnHome();
        tap("onBtnTournamentClick");
        play("until text RULES\n until screen Help\n back\n tap onBtnPlayClick\n until scene Levels");
        TournamentLevel level = tournamentLevels().at(mode().levelNo - 1);
        level.isLocked = Status::NO;
        level.levelDetail = mode().damaged;
        solvedBefore(level);
        database().SaveTournamentLevel(level);
        game().load("Levels");
        tap("Level " + std::to_string(mode().levelNo));
    }

    void openFriendsLevel() {
        startOnHome();
        const GameLevel readable = database().GetLevelByNo(1).value();
        database().SaveDesignedLevelPack(
            {._id = Pack, .creatorId = "ada", .status = FriendLevelsPackStatus::Published, .totalLevel = 2});
        for (const int levelNo : {1, 2}) {
            DesignedLevel level{._id = fmt::format("level{}", levelNo),
                                .packId = Pack,
                                .creatorId = "ada",
                                .levelNo = levelNo,
                                .levelDetail = levelNo == 1 ? mode().damaged : readable.levelDetail,
                                .levelSolution = readable.levelSolution,
                                .isLocked = levelNo == 1 ? Status::NO : Status::YES};
            if (levelNo == 1) {
                solvedBefore(level);
            }
            database().SaveDesignedLevel(level);
        }
        globals().uiTarget = {.screen = ScreenName::LDFriendsPacks, .selectedFriendId = "ada"};
        game().load("LevelDesigner");
        tap("Play");
        game().untilScene("Levels");
        tap("Level 1");
    }

    template <class Row>
    void solvedBefore(Row& level) const {
        if (mode().hasBest) {
            level.status = GameLevelStatus::COMPLETED;
            level.time = BestTime;
            level.score = Constants::SuperScore - BestTime;
        }
    }

    std::vector<TournamentLevel> tournamentLevels() const {
        return database().GetLevelsByTournamentId(globals().currentGameState->tourId);
    }

    /// The mode's level of this number, as the store holds it.
    Stored stored(int levelNo) const {
        switch (mode().gamePlayMode) {
            case GamePlayMode::NORMAL:
                return Stored::of(database().GetLevelByNo(levelNo).value());
            case GamePlayMode::DAILY_CHALLENGE:
                for (const DailyChallengeLevel& level : database().GetDailyChallengeLevels(Day)) {
                    if (level.levelNo == levelNo) {
                        return Stored::of(level);
                    }
                }
                break;
            case GamePlayMode::TOURNAMENT:
                return Stored::of(tournamentLevels().at(levelNo - 1));
            case GamePlayMode::FRIEND_DESIGNED_LEVELS:
                return Stored::of(database().GetDesignedLevelById(fmt::format("level{}", levelNo)).value());
        }
        throw std::out_of_range("no such level");
    }

    /// The scene that plays the mode's level of this number.
    std::string sceneOf(int levelNo) const {
        if (mode().gamePlayMode == GamePlayMode::TOURNAMENT) {
            const int type = tournamentLevels().at(levelNo - 1).levelType;
            return type == LevelType::Maze ? "MazeGame" : type == LevelType::MiniGame ? "MiniGame" : "Game";
        }
        return "Game";
    }
};

TEST_P(UnreadableLevel, IsSkippedForFreeAndTheNextOpens) {
    open();
    game().untilText("This level cannot be played.");
    const int coins = globals().userProfile->coins;
    const int skipsExplained = prefs().getInt("LevelSkipCount");
    const int next = mode().levelNo + 1;
    ASSERT_NE(stored(next).isLocked, Status::NO) << "the next level would be open anyway";

    tap("onBtnSkipUnplayableClick");
    game().untilScene(sceneOf(next));
    game().untilText(fmt::format("LEVEL {}", next));
    EXPECT_EQ(globals().currentGameState->levelNo, next);
    EXPECT_EQ(stored(next).isLocked, Status::NO);
    const Stored skipped = stored(mode().levelNo);
    EXPECT_EQ(skipped.status, GameLevelStatus::COMPLETED);
    // A skip has no time, so a best that the level had stays, and a level without one gets none.
    EXPECT_EQ(skipped.time, mode().hasBest ? BestTime : 0);
    EXPECT_EQ(skipped.score, mode().hasBest ? Constants::SuperScore - BestTime : 0);

    game().wait(1s);
    EXPECT_EQ(database().GetUserProfile()->coins, coins);
    EXPECT_THAT(database().allOwedCoins(), testing::IsEmpty());
    EXPECT_EQ(prefs().getInt("LevelSkipCount"), skipsExplained);
    if (mode().gamePlayMode == GamePlayMode::NORMAL) {
        play("load Home\n until text Level 36");
    }
}

// What the skip booked opens the next level for good: after a restart the mode's list leads on past it.
TEST_P(UnreadableLevel, StaysSkippedAfterARestart) {
    open();
    tap("onBtnSkipUnplayableClick");
    const int next = mode().levelNo + 1;
    game().untilText(fmt::format("LEVEL {}", next));

    play("wait 1\n restart\n until scene Home\n wait 1.5");
    for (const ScreenType type : ScreensManager::instance().openScreens()) {
        popScreen(type);
    }
    switch (mode().gamePlayMode) {
        case GamePlayMode::NORMAL:
            game().untilText(fmt::format("Level {}", next));
            tap("onBtnFreePlayClick");
            game().untilScene("LevelsEnhancedScroller");
            tap(fmt::format("Level {}", next));
            break;
        case GamePlayMode::DAILY_CHALLENGE:
            play("tap onBtnDailyChallengesClick\n until screen DailyChallengeScreen\n wait 0.5");
            tap(std::string("onLevelBtnClick:") + Day);
            break;
        case GamePlayMode::TOURNAMENT:
            tap("onBtnTournamentClick");
            tap("onBtnPlayClick");
            game().untilScene("Levels");
            tap(fmt::format("Level {}", next));
            break;
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            globals().uiTarget = {.screen = ScreenName::LDFriendsPacks, .selectedFriendId = "ada"};
            game().load("LevelDesigner");
            tap("Play");
            game().untilScene("Levels");
            tap(fmt::format("Level {}", next));
            break;
    }
    game().untilScene(sceneOf(next));
    game().untilText(fmt::format("LEVEL {}", next));
    EXPECT_EQ(stored(next).isLocked, Status::NO);
}

class UnreadableOwnLevel : public PlayTest {};

// The player's own levels are all open, and a won one leads back to their list: so does a skip.
TEST_F(UnreadableOwnLevel, IsSkippedForFreeBackToThePlayersOwnLevels) {
    startOnHome();
    database().SaveDesignedLevel({._id = "mine1", .packId = "mine", .levelNo = 1, .levelDetail = Unreadable});
    play("load LevelDesigner\n wait 1");
    pushScreen(ScreenType::MyLevels, MyLevelsData{.myPackId = "mine", .fromLocalOnly = true});
    tap("Play");
    game().untilText("This level cannot be played.");
    const int coins = globals().userProfile->coins;

    tap("onBtnSkipUnplayableClick");
    game().untilScreen("MyLevels");
    game().untilText("Level 1");
    EXPECT_EQ(database().GetUserProfile()->coins, coins);
}

INSTANTIATE_TEST_SUITE_P(PlayModes, UnreadableLevel, testing::ValuesIn(Modes),
                         [](const testing::TestParamInfo<Mode>& info) { return info.param.name; });

}  // namespace
}  // namespace pellow::test
