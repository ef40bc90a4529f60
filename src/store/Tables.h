/*
 * Maps each record type to the name of its table at compile time, so that generic code such as
 * `latestRow<T>` can build its SQL from the type alone. The primary template is declared but not
 * defined, and each record gets a specialization that holds its name. The records are only forward
 * declared, which keeps this header free of the model headers; code that reads or writes a
 * record's fields includes that record's own header. A new record needs both a declaration and a
 * specialization here.
 */
#pragma once

#include <string_view>

namespace pellow {

// A declaration is enough, because the types serve below as template arguments and their size and
// fields are not needed.
struct Achievement;
struct AppVersions;
struct CareerRankDef;
struct DailyChallenge;
struct DailyChallengeDef;
struct DailyChallengeLevel;
struct DailyRewardDef;
struct DesignedLevel;
struct DesignedLevelPack;
struct FeaturesConfig;
struct GameLevel;
struct GameLevelNew;
struct HintHelperDef;
struct IAPProductDef;
struct LevelBestScorer;
struct LevelCompleteAdvertContentDef;
struct LevelCompleteAdvertDef;
struct LevelEndRanks;
struct OwedCoins;
struct SqlsDef;
struct Stages;
struct StoredCount;
struct TestUser;
struct Tournament;
struct TournamentLevel;
struct UserGift;
struct UserInbox;
struct UserProfile;

/// The table that a record is stored in. Storing a record that is not listed here does not compile.
template <class T>
struct TableOf;

// clang-format off
template <> struct TableOf<Achievement> { static constexpr std::string_view Name = "Achievement"; };
// The query files also write table names out in their SQL, so a name changed here has to be
// changed there too.
template <> struct TableOf<AppVersions> { static constexpr std::string_view Name = "AppVersions"; };
template <> struct TableOf<CareerRankDef> { static constexpr std::string_view Name = "CareerRankDef"; };
template <> struct TableOf<DailyChallenge> { static constexpr std::string_view Name = "DailyChallenge"; };
template <> struct TableOf<DailyChallengeDef> { static constexpr std::string_view Name = "DailyChallengeDef"; };
// This table is created by a handwritten script in the schema code, not from the record, so the
// name and the columns have to agree with that script.
template <> struct TableOf<DailyChallengeLevel> { static constexpr std::string_view Name = "DailyChallengeLevel"; };
template <> struct TableOf<DailyRewardDef> { static constexpr std::string_view Name = "DailyRewardDef"; };
template <> struct TableOf<DesignedLevel> { static constexpr std::string_view Name = "DesignedLevel"; };
template <> struct TableOf<DesignedLevelPack> { static constexpr std::string_view Name = "DesignedLevelPack"; };
template <> struct TableOf<FeaturesConfig> { static constexpr std::string_view Name = "FeaturesConfig"; };
template <> struct TableOf<GameLevel> { static constexpr std::string_view Name = "GameLevel"; };
// `schema::createPackage` creates this table, but `schema::createTables` does not. An upgrade
// copies its rows from the packaged database.
template <> struct TableOf<GameLevelNew> { static constexpr std::string_view Name = "GameLevelNew"; };
template <> struct TableOf<HintHelperDef> { static constexpr std::string_view Name = "HintHelperDef"; };
template <> struct TableOf<IAPProductDef> { static constexpr std::string_view Name = "IAPProductDef"; };
// Another table with a handwritten script; its key is the level's id together with the type.
template <> struct TableOf<LevelBestScorer> { static constexpr std::string_view Name = "LevelBestScorer"; };
// Created for the packaged database by `schema::createPackage`, as are the tables of
// LevelCompleteAdvertDef and TestUser.
template <> struct TableOf<LevelCompleteAdvertContentDef> {
    static constexpr std::string_view Name = "LevelCompleteAdvertContentDef";
};
template <> struct TableOf<LevelCompleteAdvertDef> {
    static constexpr std::string_view Name = "LevelCompleteAdvertDef";
};
template <> struct TableOf<LevelEndRanks> { static constexpr std::string_view Name = "LevelEndRanks"; };
template <> struct TableOf<OwedCoins> { static constexpr std::string_view Name = "OwedCoins"; };
template <> struct TableOf<SqlsDef> { static constexpr std::string_view Name = "SqlsDef"; };
// The name is plural, like the type's, and the stage queries spell it the same way.
template <> struct TableOf<Stages> { static constexpr std::string_view Name = "Stages"; };
template <> struct TableOf<StoredCount> { static constexpr std::string_view Name = "StoredCount"; };
template <> struct TableOf<TestUser> { static constexpr std::string_view Name = "TestUser"; };
template <> struct TableOf<Tournament> { static constexpr std::string_view Name = "Tournament"; };
template <> struct TableOf<TournamentLevel> { static constexpr std::string_view Name = "TournamentLevel"; };
template <> struct TableOf<UserGift> { static constexpr std::string_view Name = "UserGift"; };
template <> struct TableOf<UserInbox> { static constexpr std::string_view Name = "UserInbox"; };
template <> struct TableOf<UserProfile> { static constexpr std::string_view Name = "UserProfile"; };
// clang-format on

}  // namespace pellow
