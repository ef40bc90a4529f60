// Damages one source of outside data at a time, then starts the real game on it and plays.

#include <nlohmann/json.hpp>

#include "drive/Monkey.h"
#include "engine/draw/Graphics.h"
#include "model/Globals.h"
#include "platform/Cloud.h"
#include "platform/local/ChallengeWeek.h"
#include "play/PlayTest.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "support/Mutator.h"
#include "support/Soak.h"

namespace pellow::test {
namespace {

/// The next level reveals a piece of an island, and the race is open.
constexpr int LevelsCompleted = 34;
constexpr Seconds VideoLength = 6s;

constexpr auto FeatureRows = "Android_FeatureConfig_Live";
constexpr auto IslandList = "Android_Island_Config_Live";
constexpr auto RaceCalendar = "Android_ColorRace_Config_Live";

/// Ways from Home to the screens that show outside data.
const std::vector<std::string> Visits[] = {
    {"onBtnDailyReward", "OnClaimClick"},
    {"onBtnDailyChallengesClick", "onLevelBtnClick:2026-03-02"},
    {"OpenEventScreen", "OnStartClick", "OnAvatarContinueClick"},
    {"onBtnIslandClick"},
    {"onBtnAchievements"},
    {"tabShop"},
    {"tabRank"},
    {"tabProfile"},
    {"onBtnVideoAdClick"},
};

/// The parameter is the seed.
class MutatedData : public PlayTest, public testing::WithParamInterface<int> {
protected:
    /// Leaves a player who has been everywhere, so that there is something of everything to damage.
    void SetUp() override {
        startOnHome(LevelsCompleted - 1);
        tour();
        for (const char* key : {FeatureRows, IslandList, RaceCalendar}) {
            replaceFile(remoteFile(key), platform::remoteConfig().value(key));
        }
        game().quit();
        damaged_ = true;
    }

    Path remoteFile(const std::string& key) const { return dataDir("services") / "remote" / (key + ".json"); }

    /// Absurd sizes and texts show only when they are drawn.
    static void draw() { Graphics::instance().buildFrame(); }

    /// Damage may take a button away. Without damage each must be there, or the tour would prove nothing.
    void visit(const std::vector<std::string>& taps) {
        game().load("Home");
        for (const std::string& name : taps) {
            for (int tries = 0; tries < 10 && !game().canTap(name); ++tries) {
                game().wait(0.3s);
            }
            if (!damaged_ || game().canTap(name)) {
                game().tap(name);
                game().wait(1s);
                draw();
            }
        }
    }

    /// No damage may take the campaign away.
    void tour() {
        for (const auto& taps : Visits) {
            visit(taps);
        }
        game().wait(VideoLength);
        const int levelNo = globals().userProfile->normalGameLevelsCompleted + 1;
        openLevel(levelNo);
        game().solve(Driver::FrameTime);
        game().wait(2s);
        draw();
        EXPECT_EQ(globals().userProfile->normalGameLevelsCompleted, levelNo);
    }

    void expectPlayable(const std::vector<std::string>& settings = {}) {
        // On every other seed a day has passed, so that what is fetched or reset daily is read as well.
        now_ = now_.addDays(GetParam() % 2);
        start("player", settings).awaitStartUp();
        tour();
        Monkey(game()).play(30);
        game().awaitStartUp();
        EXPECT_GT(DatabaseManager::instance().GetUserProfile()->normalGameLevelsCompleted, LevelsCompleted);
    }

    void mutateFile(const Path& file) { replaceFile(file, mutator_.text(readFile(file).value())); }

    /// Changes many of the members of a JSON file. A change that `fits` refuses is left out.
    void mutateMembers(const Path& file, const std::function<bool(const Json&)>& fits) {
        Json members = parseJson(readFile(file).value());
        for (Json& member : members) {
            Json changed = member;
            mutator_.change(changed);
            if (mutator_.random().chance(0.6) && fits(changed)) {
                member = changed;
            }
        }
        replaceFile(file, jsonText(members));
    }

    void mutateColumns(const Path& file, const std::string& table, const std::vector<std::string>& columns,
                       const std::string& condition = "1") {
        Connection database(file, Connection::Access::ReadWrite);
        for (const std::string& row : database.texts(fmt::format("SELECT rowid FROM {} WHERE {}", table, condition))) {
            for (const std::string& column : columns) {
                if (columns.size() == 1 || mutator_.random().chance(0.4)) {
                    Json cell =
                        database.texts(fmt::format("SELECT {} FROM {} WHERE rowid = ?", column, table), {row}).at(0);
                    mutator_.change(cell);
                    const std::string text = cell.is_string() ? cell.get<std::string>() : jsonText(cell);
                    database.execute(fmt::format("UPDATE {} SET {} = ? WHERE rowid = ?", table, column), {text, row});
                }
            }
        }
    }

    Path savedGame() const { return dataDir() / Constants::DatabaseName; }

    Mutator mutator_{static_cast<std::uint64_t>(GetParam())};
    bool damaged_ = false;
};

TEST_P(MutatedData, StoredSettings) {
    // Any other value has the whole file set aside, and then the game would read none of the damage.
    const auto isStorable = [](const Json& value) {
        return value.is_string() || (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()));
    };
    mutateMembers(dataDir() / "prefs.json", isStorable);
    mutateFile(dataDir() / "services/device.json");
    expectPlayable({GetParam() % 3 == 0 ? "online=false" : "online=true"});
}

TEST_P(MutatedData, ConfigurationRows) {
    mutateColumns(savedGame(), "FeaturesConfig", {"tag1", "tag2", "tag3", "tag4", "tag5", "title", "actDt"});
    replaceFile(remoteFile(FeatureRows), "[]");
    expectPlayable();
}

TEST_P(MutatedData, RemoteConfiguration) {
    const auto isReadable = [](const Json& row) {
        try {
            return fromJson<std::optional<FeaturesConfigJson>>(row).has_value();
        } catch (const JsonError&) {
            return false;
        }
    };
    mutateMembers(remoteFile(FeatureRows), isReadable);
    mutateFile(remoteFile(IslandList));
    mutateFile(remoteFile(RaceCalendar));
    std::filesystem::remove(dataDir() / "prefs.json");
    expectPlayable();
}

TEST_P(MutatedData, CloudDocuments) {
    const Path cloud = dataDir("services") / "documents.sqlite";
    Connection(cloud, Connection::Access::ReadWrite).executeScript(R"(
        WITH others (suffix) AS (VALUES ('a'), ('b'), ('c'), ('d'), ('e'), ('f'))
        INSERT INTO documents SELECT collection, id || suffix,
            replace(data, '"userId":"', '"userId":"' || suffix) FROM documents, others)");
    const std::string week = fmt::format("w{}", now_.isoWeek());
    Connection(cloud, Connection::Access::ReadWrite)
        .execute("INSERT INTO documents VALUES ('DailyChallenge', ?, ?)",
                 {week, jsonText(platform::challengeWeek(week, now_))});
    Connection(savedGame(), Connection::Access::ReadWrite)
        .executeScript("DELETE FROM DailyChallengeDef; DELETE FROM DailyChallengeLevel");
    mutateColumns(cloud, "documents", {"data"});
    expectPlayable();
}

TEST_P(MutatedData, IslandLayoutsAndPictures) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir() / "Assets")) {
        if (entry.path().extension() == ".json" ||
            (entry.path().extension() == ".png" && mutator_.random().chance(0.2))) {
            mutateFile(entry);
        }
    }
    expectPlayable();
    play("open MetaVerseManager\n wait 4");
    draw();
}

TEST_P(MutatedData, IslandArchive) {
    std::filesystem::remove_all(dataDir() / "Assets");
    replaceFile(dataDir("services") / "filestore/islands_1.zip",
                mutator_.bytes(readFile(packageDir() / "filestore/islands_1.zip").value()));
    expectPlayable();
}

TEST_P(MutatedData, Levels) {
    constexpr int First = 101;
    constexpr int Last = 112;
    mutateColumns(savedGame(), "GameLevel", {"levelDetail", "levelSolution", "levelMsg", "star2Time"},
                  fmt::format("levelNo BETWEEN {} AND {}", First, Last));
    start();
    constexpr auto Unplayable = "This level cannot be played.";
    for (int levelNo = First; levelNo <= Last; ++levelNo) {
        SCOPED_TRACE(levelNo);
        game().level(levelNo);
        game().until([&] { return game().shows(Unplayable) || game().canTap("onBtnHintClick"); }, "a board or a word");
        if (game().shows(Unplayable)) {
            draw();
            // The way on is free, and opens the level after it.
            tap("onBtnSkipUnplayableClick");
            game().until([&] { return globals().currentGameState->levelNo == levelNo + 1; }, "the next level");
            continue;
        }
        // The HUD's buttons come before the board: a level plays once its dots have appeared.
        game().untilBoardReady();
        play("drag 100 400 400 400\n tap onBtnHintClick\n wait 1");
        draw();
    }
    play("load Home\n wait 1");
}

INSTANTIATE_TEST_SUITE_P(, MutatedData, testing::Range(0, soak(2)),
                         [](const auto& info) { return fmt::format("Seed{}", info.param); });

}  // namespace
}  // namespace pellow::test
