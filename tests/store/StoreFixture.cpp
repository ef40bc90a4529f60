/*
 * Builds small databases and brings the store into a known starting state. A test can write its
 * own package or player file first; start() then opens the manager on these files and loads the
 * profile into the globals. Calling start() again reopens the same files, as a restarted game
 * would.
 */
#include "StoreFixture.h"

#include "store/Schema.h"

namespace pellow::test {

StoreTest::StoreTest() {
    log.setEcho(false);
    log.onMessage.connect(*this, [this](LogLevel, const std::string& line) { logged += line + "\n"; });
}

void StoreTest::writeDatabase(const Path& file, int levelCount, std::string_view label) {
    Connection target(file, Connection::Access::Create);
    target.transaction([&] {
        schema::createPackage(target);
        for (int levelNo = 1; levelNo <= levelCount; ++levelNo) {
            // The id comes from idOf(), and level 1 is the only one stored unlocked.
            target.insert(GameLevel{.id = idOf(levelNo),
                                    .levelNo = levelNo,
                                    .levelDetail = fmt::format("{} {}", label, levelNo),
                                    .levelSolution = fmt::format("solution {}", levelNo),
                                    .isLocked = levelNo == 1 ? Status::NO : Status::YES,
                                    .status = GameLevelStatus::FREEZE});
            // Neighbouring levels share a stage, so the same stage row is written repeatedly; a
            // plain insert would meet a duplicate.
            target.insertOrReplace(schema::newStage(schema::stageNumberOf(levelNo)));
        }
        target.executeScript(
            "INSERT INTO GameLevelNew SELECT * FROM GameLevel WHERE levelNo <= 61;"
            "UPDATE GameLevelNew SET levelDetail = 'variant ' || levelNo");
        target.insert(FeaturesConfig{.type = FeaturesTypes::REWARDED_ADS, .title = std::string(label)});
    });
}

void StoreTest::start(DatabaseCheck* check) {
    if (!exists(packagedFile())) {
        writeDatabase(packagedFile(), 120, "level");
    }
    db.reset();
    globals().fc.clear();
    db.emplace(data.path(), package.path(), check);
    db->encrypt = [](const std::string& id) { return "<" + id + ">=="; };
    globals().userProfile = db->GetUserProfile();
}

void StoreTest::startWithProfile() {
    start();
    const auto profile = std::make_shared<UserProfile>();
    // Defaults are filled in before the user id, so that they cannot replace it.
    profile->populateDefaultValues();
    profile->userId = "me";
    db->SaveUserProfile(profile);
}

void StoreTest::solve(int levelNo, int seconds) {
    db->UpdateGameLevel(LevelStats{.levelId = idOf(levelNo),
                                   .score = Constants::SuperScore - seconds,
                                   .time = seconds,
                                   .moves = 7,
                                   .status = GameLevelStatus::COMPLETED,
                                   .isLocked = Status::NO});
}

void StoreTest::solveUpTo(int lastLevelNo) {
    for (int levelNo = 1; levelNo <= lastLevelNo; ++levelNo) {
        solve(levelNo, 10);
    }
}

}  // namespace pellow::test
