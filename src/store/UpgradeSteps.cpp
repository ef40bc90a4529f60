/*
 * Holds the table of changes that bring a database file from an older version up to date. An entry
 * can add columns to one table, run SQL and call an action, in that order, so an action can write
 * to columns its own entry has just added. Entries also build on earlier ones: star2Time comes
 * with step 13 and is written again by step 32, so the ascending order of lastVersion matters. A
 * file at version 34, for instance, needs the steps from 37 on.
 */
#include "store/UpgradeSteps.h"

#include "model/records/Rewards.h"
#include "model/records/Social.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "store/QuerySupport.h"
#include "store/Schema.h"

namespace pellow {
namespace {

// Fills the three columns that step 4 adds, in every row, since the statement has no WHERE clause.
// The columns are declared without a default, so the existing rows would otherwise hold NULL in
// them.
void activateConfigRows(DatabaseManager& db) {
    db.dbConn().execute("UPDATE FeaturesConfig SET actDt = ?, os = ?, minVersion = 0",
                        {Constants::DefaultDateTime, globals().os});
}

// Relies on step 6 having added the five columns it writes. Two of them get literals in the SQL
// text; the three arguments must follow the order of the question marks.
void startDailyRewards(DatabaseManager& db) {
    db.dbConn().execute(
        "UPDATE UserProfile SET lastDRAvailedID = 0, lastDRAvailedDT = ?, pushDeviceToken = '', appVersion = ?, "
        "currentOS = ?",
        {Constants::DefaultDateTime, globals().AppVersionNumeric, globals().os});
}

void recordDevice(DatabaseManager& db) {
    // The id belongs to the device that runs the upgrade, so it is bound at run time and cannot be
    // a constant in the step's SQL.
    db.dbConn().execute("UPDATE UserProfile SET deviceUID = ?", {platform::device().uniqueId()});
}

void recordLoginType(DatabaseManager& db) {
    // The login check is a callable that may be unset, so it is tested before it is called. An
    // unset one counts as not logged in and stores LoginTypes::Non.
    const bool loggedIn = db.isFacebookLoggedIn && db.isFacebookLoggedIn();
    db.dbConn().execute("UPDATE UserProfile SET loginType = ?", {loggedIn ? LoginTypes::Facebook : LoginTypes::Non});
}

// Leaves the database alone, since the mark goes to the preferences. The unnamed parameter is
// there to fit the type of UpgradeStep::action.
void markAsOldUser(DatabaseManager&) {
    prefs().setInt("OldUser", Status::YES);
    // The step is not run again once it is committed, so this must be on disk first.
    prefs().save();
}

void awardCareerRanks(DatabaseManager& db) {
    db.dbConn().createTable<CareerRankDef>();
    // A file at version 43 can already hold ranks. Emptying the table keeps them from standing
    // beside the set that is seeded next.
    db.dbConn().deleteAll<CareerRankDef>();
    db.SeedCareerRanks();
    db.BackfillCareerRank();
}

// clang-format off
const UpgradeStep Steps[] = {
    {0, "DailyChallenge", {{"dailyWeekGameId", "VARCHAR"}, {"lastWeekGameId", "VARCHAR"}, {"isDel", "INT"}}},
    {1, "DailyChallenge", {{"isSynced", "INT"}}},
    {3, "FeaturesConfig", {{"updatedAt", "VARCHAR"}, {"createdAt", "VARCHAR"}, {"ts", "bigint"}}},
    {4, "FeaturesConfig", {{"minVersion", "INT"}, {"os", "VARCHAR"}, {"actDt", "datetime"}}, "", activateConfigRows},
    {6, "UserProfile", {{"lastDRAvailedID", "INT"}, {"lastDRAvailedDT", "datetime"}, {"appVersion", "INT"},
                        {"currentOS", "VARCHAR"}, {"pushDeviceToken", "VARCHAR"}},
        "delete from DailyRewardDef", startDailyRewards},
    {7, "UserProfile", {{"fbAccessToken", "VARCHAR"}}},
    {8, "GameLevel", {{"isSynced", "INT"}, {"RVShown", "INT"}, {"hintUsed", "INT"}, {"hintPurchased", "INT"}},
        "UPDATE GameLevel SET isSynced=-100, RVShown=0,hintUsed=0,hintPurchased=0;"
        "UPDATE GameLevel SET isSynced=100,stars=0 where stars>0"},
    {.lastVersion = 11, .action = [](DatabaseManager& db) { db.dbConn().recreateTable<UserGift>(); }},
    {13, "GameLevel", {{"star1Time", "INT"}, {"star2Time", "INT"}, {"star3Time", "INT"}},
        "UPDATE GameLevel SET star1Time=0,star2Time=0,star3Time=0"},
    {14, "UserProfile", {{"deviceUID", "VARCHAR"}}, "", recordDevice},
    {.lastVersion = 18, .sql = "delete from GameLevel where levelNo>1230"},
    {21, "UserProfile", {{"drCount", "INT"}, {"tourCount", "INT"}, {"giftCount", "INT"}, {"linesCount", "INT"},
                         {"playTime", "INT"}},
        "update UserProfile set drCount=0,tourCount =0,giftCount=0,linesCount=0,playTime=0"},
    {22, "GameLevel", {{"levelMsg", "VARCHAR"}}},
    {.lastVersion = 23, .sql = "delete from DailyChallenge; drop table if exists DailyChallengeLevel",
     .action = [](DatabaseManager& db) { schema::createDailyChallengeLevelTable(db.dbConn()); }},
    {24, "UserProfile", {{"hideMe", "INT"}, {"adConsent", "INT"}}, "update UserProfile set hideMe=-100,adConsent=100"},
    {26, "UserProfile", {{"bnr", "INT"}, {"ints", "INT"}, {"rv", "INT"}, {"days", "INT"}, {"createdAt", "VARCHAR"}},
        "update UserProfile set bnr=0,ints=0,rv=0,days=1"},
    {27, "UserProfile", {{"mrec", "INT"}},
        "update UserProfile set mrec=0;"
        "update UserProfile set lastDrAvailedDt='2019-02-28 00:00:00',lastDrAvailedId=20190228 "
        "where lastDrAvailedId<20190301",
        [](DatabaseManager& db) { db.dbConn().recreateTable<DailyRewardDef>(); }},
    {31, "UserProfile", {{"loginType", "VARCHAR"}}, "", recordLoginType},
    {32, "UserProfile", {{"lives", "INT"}, {"coins", "INT"}},
        "update UserProfile set lives=5; update UserProfile set coins=20; update UserProfile set remainingPauses=2;"
        "update GameLevel set star2Time = 300 where levelNo>=1800",
        markAsOldUser},
    {.lastVersion = 33, .sql = "update UserProfile set coins = coins + (remainingHints*100);"
                               "update UserProfile set coins = 100 where coins<0"},
    {37, "UserProfile", {{"afId", "VARCHAR"}, {"adRev", "VARCHAR"}}, "update UserProfile set afId = '', adRev = '0'"},
    {40, "UserProfile", {{"installVersion", "INT"}, {"installDt", "VARCHAR"}},
        "delete from DailyChallengeLevel; update UserProfile set installVersion = 0, installDt = '2001-01-01'"},
    {.lastVersion = 41, .action = [](DatabaseManager& db) { db.dbConn().createTable<GameLevelNew>(); }},
    // Version 43 brought the career ranks and 44 replaced them, so one step serves both.
    {.lastVersion = 43, .action = awardCareerRanks},
};
// clang-format on

}  // namespace

// The coins show why the entries must be run in order: step 32 sets them to 20, then step 33 adds
// 100 for each remaining hint. With 3 hints that gives 320; with -2 it gives -180, which the
// step's second statement turns into 100.
std::span<const UpgradeStep> upgradeSteps() {
    // The array has static storage, so the span stays valid while the program runs. Its entries
    // hold vectors that are filled during start-up, so another file's static initialiser must not
    // call this.
    return Steps;
}

}  // namespace pellow
