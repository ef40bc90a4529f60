#include "services/levels/LevelEnd.h"

#include <algorithm>
#include <tuple>

#include "base/Log.h"
#include "base/Random.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "model/records/Challenges.h"
#include "model/records/Designer.h"
#include "model/records/Rewards.h"
#include "platform/Analytics.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/economy/Wallet.h"
#include "services/islands/IslandProgress.h"
#include "services/levels/LevelStart.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

/// A stage whose times add up to no more than this was not really played.
constexpr int ImplausibleStageSeconds = 40;
constexpr int SlowestPraisedSeconds = 600;
constexpr int LastLevelWithIslandPiece = 601;

DatabaseManager& database() {
    return DatabaseManager::instance();
}

AppManager& app() {
    return AppManager::instance();
}

constexpr std::string_view IslandCountKey = "LevelSinceIslands";

/// Far beyond the new levels of a lifetime of play, in every play mode, and far from where adding one overflows.
constexpr int MostLevelsCounted = 1'000'000;

bool isCountable(int count) {
    return count >= 0 && count <= MostLevelsCounted;
}

/// The stored count where it lies within its range; else the setting, which held it before the database did, where
/// that does; else none. A count out of its range comes of a damaged or edited file, and is removed.
int islandCount() {
    if (const auto stored = database().storedCount(IslandCountKey); stored && isCountable(*stored)) {
        return *stored;
    } else if (stored) {
        logWarning("Refused the stored count {} of {}: it lies beyond 0 to {}", *stored, IslandCountKey,
                   MostLevelsCounted);
        database().forgetStoredCount(IslandCountKey);
    }
    const int setting = prefs().getInt(IslandCountKey);
    return isCountable(setting) ? setting : 0;
}

/// The count is kept with the result that moved it, so that a kill after the commit can neither lose it nor count it
/// twice. The setting, which started it before the database held it, is copied from it afterwards.
void countTowardsIslands() {
    database().setStoredCount(IslandCountKey, islandCount() + 1);
}

/// The most that a level's end books from this source; none for a source that the game does not write.
std::optional<int> largestOwed(std::string_view source) {
    if (source == LevelEnd::LevelCoinsSource) {
        return LevelEnd::LevelCoins;
    }
    if (source == LevelEnd::StageCoinsSource) {
        // Not the stage's reward as it is now: that may have changed since the level's end booked it.
        return RewardDef::MostCoins;
    }
    return std::nullopt;
}

/// Whether a level's end could have booked this. What it could not comes of a damaged or edited file.
bool isOwable(const OwedCoins& owed) {
    const auto largest = largestOwed(owed.source);
    return largest && owed.coins >= 0 && owed.coins <= *largest;
}

bool isMilestone(int levelNo) {
    const int interval = levelNo <= 100 ? 10 : (levelNo <= 500 ? 50 : 100);
    return levelNo % interval == 0;
}

template <class Row>
void markSolved(Row& row) {
    row.status = GameLevelStatus::COMPLETED;
    row.isLocked = Status::NO;
}

/// For designed and tournament levels. A skip has no time, so it must not replace a real best.
template <class Row>
void takeResultIfFaster(Row& row, const LevelStats& result, bool skipUsed) {
    if (!skipUsed && (row.time == 0 || result.time < row.time)) {
        row.time = result.time;
        row.moves = result.moves;
        row.score = result.score;
        row.isSynced = Status::NO;
    }
    markSolved(row);
}

void keepBetterResult(LevelStats& result, bool skipUsed) {
    const GameLevel best = database().GetLevelById(result.levelId).value_or(GameLevel{});
    // A skip has no time, so it must not replace a real best. An equal time counts as the new result.
    const bool bestStays = skipUsed ? best.time > 0 || best.score > 0 : best.time > 0 && best.time < result.time;
    if (bestStays) {
        result.time = best.time;
        result.score = best.score;
        result.moves = best.moves;
        result.stars = best.stars;
    }
    result.isSynced = bestStays ? Status::YES : Status::NO;
}

/// Whether this level closes a stage that has not been cleared yet. Booking the level clears it, so ask first.
bool endsOpenStage(const LevelStats& result) {
    if (result.gamePlayMode != GamePlayMode::NORMAL || result.levelNo % Constants::LevelsPerStage != 0) {
        return false;
    }
    auto stage = database().GetCurrentStage(result.levelId);
    if (!stage) {
        database().checkAndCreateStage(result.levelNo);
        stage = database().GetCurrentStage(result.levelId);
    }
    return stage && stage->isCompleted == Status::NO;
}

/// The last level of a daily challenge leads to the challenge's own screen, which offers no coins for going on.
bool offersLevelCoins(const LevelStats& result, bool skipUsed, bool hasNext) {
    const bool endsChallenge = result.gamePlayMode == GamePlayMode::DAILY_CHALLENGE && !hasNext;
    return !skipUsed && !endsChallenge;
}

/// Pieces are earned by the campaign's levels; a maze or a designed level may share a number with one.
bool earnsIslandPiece(const LevelStats& result) {
    if (result.gamePlayMode != GamePlayMode::NORMAL) {
        return false;
    }
    // Asked first, because on the last island it books "IsIslandEnd", whatever the other conditions answer.
    const bool earnsPiece = app().CanUnlockIslandPiece(result.levelNo);
    return earnsPiece && prefs().getInt("LastIteration", Status::NO) != Status::YES &&
           result.levelNo <= LastLevelWithIslandPiece;
}

/// Without a next level, the challenge or the tournament set is over.
bool endsSet(const LevelStats& result, bool hasNext) {
    const bool hasSet =
        result.gamePlayMode == GamePlayMode::DAILY_CHALLENGE || result.gamePlayMode == GamePlayMode::TOURNAMENT;
    return hasSet && !hasNext;
}

/// The reward for the end of a daily challenge or a tournament set.
std::optional<int> setReward(const LevelStats& result) {
    switch (result.gamePlayMode) {
        case GamePlayMode::DAILY_CHALLENGE:
            return RewardTypes::DAILYCHALLENGE;
        case GamePlayMode::TOURNAMENT:
            return RewardTypes::TOURNAMENT;
        default:
            return std::nullopt;
    }
}

/// Once, for a player of the campaign who is short of hints and has never taken a daily reward. The setting is
/// written where the offer is shown.
bool isDailyRewardDue(const LevelStats& result) {
    const UserProfilePtr& profile = globals().userProfile;
    return result.gamePlayMode == GamePlayMode::NORMAL && profile && profile->normalGameLevelsCompleted > 20 &&
           profile->remainingHints <= 2 && profile->lastDRAvailedID == 0 &&
           !prefs().hasKey(LevelEnd::DailyRewardOfferedKey);
}

void clearStageIfDone(int levelId) {
    const auto stage = database().GetCurrentStage(levelId);
    if (!stage || stage->isCompleted >= 0) {
        return;
    }
    const StageScore total = database().GetTotalScore(stage->levelStart, stage->levelEnd);
    if (total.levelsCompleted >= Constants::LevelsPerStage && total.score > ImplausibleStageSeconds) {
        database().StageClear(*stage);
    }
}

/// Stores one result in the tables of its play mode. A row that is missing is passed over.
class ResultKeeper {
public:
    /// `placeInPack` is the designed level's node in its pack, whose next level a win unlocks.
    ResultKeeper(LevelEnd& end, const LevelStats& result, std::shared_ptr<DesignedLevelNode> placeInPack)
        : end_(end), result_(result), placeInPack_(std::move(placeInPack)) {}

    void store(bool skipUsed) {
        switch (result_.gamePlayMode) {
            case GamePlayMode::NORMAL:
                return storeNormalLevel(skipUsed);
            case GamePlayMode::DAILY_CHALLENGE:
                return storeChallengeLevel();
            case GamePlayMode::FRIEND_DESIGNED_LEVELS:
                return storeDesignedLevel(skipUsed);
            case GamePlayMode::TOURNAMENT:
                return storeTournamentLevel(skipUsed);
        }
    }

    /// The challenge's time is uploaded once it is committed.
    bool finishedChallenge() const { return finishedChallenge_; }
    /// The answer for the caller, once the result is committed.
    std::optional<int> answer() const { return answer_; }
    /// The level and time of a campaign win, for the analytics once the end is announced.
    std::optional<std::pair<int, int>> levelLog() const { return levelLog_; }
    /// The next level of the pack, which the commit has unlocked in the database.
    std::shared_ptr<DesignedLevelNode> unlocksInPack() const { return unlocksInPack_; }

private:
    void storeNormalLevel(bool skipUsed) {
        keepBetterResult(result_, skipUsed);
        markSolved(result_);
        database().UpdateGameLevel(result_);
        clearStageIfDone(result_.levelId);
        setAnswer(Constants::Success);
        if (!skipUsed) {
            levelLog_ = {result_.levelNo, result_.time};
        }
        recordHints("NL", "");
    }

    /// The first completion of a challenge level is final.
    void storeChallengeLevel() {
        const auto challenge = database().GetDailyChallengeById_Firestore(result_.challengeId);
        const auto level = database().GetDailyChallengeLevel(result_.levelId, result_.challengeId);
        if (challenge && challenge->status == DailyChallengeStatus::COMPLETE) {
            setAnswer(LevelEnd::ChallengeAlreadyFinished);
        } else if (level && level->status == GameLevelStatus::COMPLETED) {
            setAnswer(LevelEnd::ChallengeLevelAlreadyFinished);
        } else {
            markSolved(result_);
            database().UpdateDailyChallengeLevel(result_);
            if (challenge && level &&
                end_.CheckAllDailyChallengeLevelsAreCompleted_Firestore(result_.challengeId) > 0) {
                finishChallenge(*challenge);
            }
            setAnswer(Constants::Success);
            app().logAnalyticsEvents("DC_Play", true);
        }
        recordHints("DC", result_.challengeId);
    }

    void finishChallenge(DailyChallengeDef challenge) {
        challenge.time = 0;
        for (const DailyChallengeLevel& level : database().GetDailyChallengeLevels(challenge.challengeId)) {
            challenge.time += level.time;
        }
        // A skipped level adds no time, so the day's total would beat those who played it all: it is not uploaded.
        if (!end_.isDailyChallengeRanked(challenge.challengeId)) {
            challenge.isSynced = Status::YES;
        }
        challenge.status = DailyChallengeStatus::COMPLETE;
        database().UpdateDailyChallenge_Firestore(challenge);
        finishedChallenge_ = true;
    }

    void storeDesignedLevel(bool skipUsed) {
        if (auto level = database().GetDesignedLevelById(result_.levelUUID)) {
            takeResultIfFaster(*level, result_, skipUsed);
            database().SaveDesignedLevel(*level);
        }
        if (const auto& node = placeInPack_; node && node->next) {
            unlocksInPack_ = node->next;
            if (auto next = database().GetDesignedLevelById(node->next->value._id)) {
                next->isLocked = Status::NO;
                database().SaveDesignedLevel(*next);
            }
        }
        setAnswer(Constants::Success);
        app().logAnalyticsEvents("DL_Play", true);
    }

    void storeTournamentLevel(bool skipUsed) {
        if (auto level = database().GetTournamentByTourIdLevelId(result_.levelId, result_.tourId)) {
            takeResultIfFaster(*level, result_, skipUsed);
            database().SaveTournamentLevel(*level);
        }
        setAnswer(Constants::Success);
        app().logAnalyticsEvents("TL_Play", true);
        recordHints("TM", std::to_string(result_.tourId));
    }

    void setAnswer(int status) { answer_ = status; }

    void recordHints(const std::string& source, const std::string& group) const {
        if (result_.hintUsed > 0) {
            app().ProcessHintsStats(source, -result_.hintUsed, std::to_string(result_.levelNo), group);
        }
    }

    LevelEnd& end_;
    LevelStats result_;
    std::shared_ptr<DesignedLevelNode> placeInPack_;
    std::optional<int> answer_;
    std::optional<std::pair<int, int>> levelLog_;
    std::shared_ptr<DesignedLevelNode> unlocksInPack_;
    bool finishedChallenge_ = false;
};

}  // namespace

LevelEnd::Booking LevelEnd::book(const GameState& played, LevelStats levelStats, bool skipUsed,
                                 std::optional<int> skipPrice) {
    Booking booking{.following = played};
    LevelEnding& ending = booking.ending;
    guarded("the coins that an earlier level owed", [this] { settleOwedCoins(); });
    // A commit that fails must leave the game as it was, so that what the screens show is what is stored, and the same
    // level can be booked again.
    const bool onBoard = played.levelType != LevelType::MiniGame && played.levelType != LevelType::Maze;
    const std::pair raceEnd{levelStats.levelId, skipUsed};
    bool raceHeard = raceHeardUnbooked_ == raceEnd;
    std::shared_ptr<DesignedLevelNode> unlocksInPack;
    try {
        const UserProfilePtr before = database().GetUserProfile();
        const bool wasCompletedBefore = before && levelStats.levelNo <= before->normalGameLevelsCompleted;
        storeTogether([&] {
            if (skipUsed) {
                app().onLevelSkipUsed(skipPrice.value_or(app().levelSkipPrice()));
            }
            // In every play mode, and for a skip as much as for a win.
            if (before && !wasCompletedBefore) {
                countTowardsIslands();
            }
            ending.endsStage = !skipUsed && endsOpenStage(levelStats);
            loadStoredLevel(booking.following, true);
            const bool hasNext = !booking.following.levelDetail.empty();
            ending.next = hasNext ? std::optional(choiceOf(booking.following)) : std::nullopt;
            ending.endsSet = endsSet(levelStats, hasNext);
            if (levelStats.gamePlayMode == GamePlayMode::NORMAL && !raceHeard) {
                raceHeard = true;
                onNormalLevelCompleted.emit(levelStats, skipUsed, wasCompletedBefore);
            }
            ResultKeeper keeper(*this, levelStats, played.designedLevelLLNode);
            keeper.store(skipUsed);
            booking.answer = keeper.answer();
            booking.finishedChallenge = keeper.finishedChallenge();
            unlocksInPack = keeper.unlocksInPack();
            if (const auto log = keeper.levelLog()) {
                booking.levelLog =
                    Booking::LevelLog{log->first, log->second, before ? before->normalGameLevelsCompleted : 0};
            }
            if (levelStats.gamePlayMode == GamePlayMode::TOURNAMENT) {
                app().tournamentCompleted(levelStats.tourId);
            }
            if (offersLevelCoins(levelStats, skipUsed, ending.next.has_value())) {
                ending.levelCoins = LevelCoins;
                database().oweCoins({std::string(LevelCoinsSource), LevelCoins, levelStats.levelNo});
            }
            if (ending.endsStage) {
                ending.stageCoins = std::max(app().getReward(RewardTypes::STAGE).value_or(RewardDef{}).hints, 0);
                database().oweCoins({std::string(StageCoinsSource), ending.stageCoins, levelStats.levelNo});
            }
            if (const auto type = setReward(levelStats); type && onBoard && !skipUsed && ending.endsSet) {
                const auto reward = app().giveReward(*type);
                ending.rewardMessage = reward ? std::optional(reward->msg) : std::nullopt;
            }
            app().editProfile([&](UserProfile& profile) {
                profile.linesCount += levelStats.moves;
                profile.playTime += levelStats.time;
                profile.dailyChallengePlayed += keeper.finishedChallenge() ? 1 : 0;
            });
            // The piece that the profile's new count earns is booked with it, for a skip as much as for a win; only a
            // win's completion screen shows it.
            ending.earnsIslandPiece = !skipUsed && onBoard && earnsIslandPiece(levelStats);
            app().checkAndSetUnlockIsland();
        });
    } catch (const std::exception& error) {
        if (raceHeard) {
            raceHeardUnbooked_ = raceEnd;
        }
        logError("The level's end could not be stored: {}", error.what());
        app().logExceptionOnCrashlytics(error);
        return Booking{.following = played};
    }
    ending.booked = true;
    raceHeardUnbooked_.reset();
    // The pack's list in memory follows the unlock only once it is stored, so that a refused end leaves it as it was.
    if (unlocksInPack) {
        unlocksInPack->value.isLocked = Status::NO;
    }
    ending.offersDailyReward = !skipUsed && !ending.endsStage && isDailyRewardDue(levelStats);
    return booking;
}

void LevelEnd::announce(const Booking& booking, const LevelStats& levelStats, const CallBackDelegate& callBackMethod) {
    if (!booking.ending.booked) {
        return;
    }
    if (globals().IsAppInFG) {
        guarded("the profile's daily copy",
                [] { app().saveUserProfile(globals().userProfile, UserUpdateEndPoint::Daily); });
    }
    if (booking.finishedChallenge) {
        guarded("uploading the challenge's time", [] { app().SyncDailyChallengesToCloud_Firestore(); });
    }
    // Only a committed result is answered. A caller's fault must not cost the player the rest of the bookkeeping.
    if (booking.answer) {
        guarded("the answer to a completed level", [&] { callBackMethod(*booking.answer, {}); });
    }
    if (const auto& log = booking.levelLog) {
        logLevel(log->levelNo, log->time, log->levelsCompletedBefore);
    }
    app().UpdatePlayerPrefsOnLevelEnd(levelStats);
    guarded("the settings after a level", [&] {
        syncUserSessionOnLevelComplete();
        copyStoredCounts();
        prefs().save();
    });
}

int LevelEnd::collectOwedCoins(std::string_view source, int multiplier) {
    int paid = 0;
    guarded("paying owed coins", [&] {
        int coins = 0;
        // A refused save leaves them owed, and so not paid.
        storeTogether([&] {
            const auto owed = database().owedCoins(source);
            if (!owed) {
                return;
            }
            // A damaged or edited file must neither pay nor take coins that no level's end has booked.
            if (!isOwable(*owed)) {
                logWarning("Refused {} coins said to be owed from \"{}\": a level's end books 0 to {} there",
                           owed->coins, owed->source, largestOwed(owed->source).value_or(0));
                database().forgetOwedCoins(source);
                return;
            }
            coins = owed->coins * std::max(multiplier, 1);
            database().forgetOwedCoins(source);
            app().editProfile([&](UserProfile& profile) { addCoins(profile, coins); });
        });
        paid = coins;
    });
    return paid;
}

int LevelEnd::coinsOwed(std::string_view source) const {
    int coins = 0;
    guarded("reading owed coins", [&] {
        const auto owed = database().owedCoins(source);
        coins = owed && isOwable(*owed) ? owed->coins : 0;
    });
    return coins;
}

void LevelEnd::copyStoredCounts() {
    const bool stored = database().storedCount(IslandCountKey).has_value();
    if (const int count = islandCount();
        (stored || prefs().hasKey(IslandCountKey)) && prefs().getInt(IslandCountKey) != count) {
        prefs().setInt(IslandCountKey, count);
        prefs().save();
    }
    // The island standing, within the values that it can take. Another one comes of a damaged or edited file, and the
    // setting keeps what it had.
    const std::tuple<const char*, int, int> standing[] = {
        {IslandIndexKey, 0, LastIsland}, {PieceIndexKey, IslandStanding::NoPiece, LastPiece}, {IslandsEndKey, 0, 1}};
    for (const auto& [key, least, most] : standing) {
        const auto value = database().storedCount(key);
        if (value && *value >= least && *value <= most && (!prefs().hasKey(key) || prefs().getInt(key) != *value)) {
            prefs().setInt(key, *value);
            prefs().save();
        }
    }
}

void LevelEnd::settleOwedCoins() {
    // Only what the game itself books is paid. A row of any other source is forgotten with one statement, so that
    // however many a damaged or edited file holds, the start takes no longer.
    if (const int unknown = database().forgetOwedCoinsExcept({LevelCoinsSource, StageCoinsSource}); unknown > 0) {
        logWarning("Refused the coins said to be owed by {} rows of sources that the game does not write", unknown);
    }
    bool unseen = false;
    for (const OwedCoins& owed : database().allOwedCoins()) {
        const int paid = collectOwedCoins(owed.source);
        // The completion screen showed the level's coins as earned; only the stage's screen shows the stage's.
        if (owed.source == StageCoinsSource && paid > 0) {
            // The level is read from the file, which may have been edited.
            const int levelNo = std::clamp(owed.levelNo, 1, Constants::MaxNormalGameLevelNo);
            const int stageNo = (levelNo + Constants::LevelsPerStage - 1) / Constants::LevelsPerStage;
            unseenRewards_.push_back({stageNo, paid});
            unseen = true;
        }
    }
    if (unseen) {
        onUnseenReward.emit();
    }
}

void LevelEnd::logEventOnLevelCompleted(int levelNo, int time) {
    if (const auto profile = globals().userProfile) {
        logLevel(levelNo, time, profile->normalGameLevelsCompleted);
    }
}

void LevelEnd::logLevel(int levelNo, int time, int levelsCompletedBefore) {
    guarded("the analytics of a level", [&] {
        const auto profile = globals().userProfile;
        const AnalyticsParameters levelUp{{"level", levelNo}, {"Time", time}};
        if (!globals().IsAfLevelEventLogged(levelNo)) {
            platform::attribution().sendEvent("af_level_achieved", {{"levelNo", std::to_string(levelNo)},
                                                                    {"levelTime", std::to_string(time)},
                                                                    {"userTime", std::to_string(time)},
                                                                    {"userId", profile->userId},
                                                                    {"currency", std::to_string(profile->coins)}});
            globals().SetAfLevelEventLogged(levelNo);
            app().logAnalyticsEvents("level_up", levelUp);
        }
        if (levelNo > levelsCompletedBefore && isMilestone(levelNo)) {
            app().logAnalyticsEvents(fmt::format("Level_Pass_{}", levelNo), true);
        }
        if (globals().isFirebaseInit) {
            app().logAnalyticsEvents("level_up", levelUp);
        }
    });
}

void LevelEnd::syncUserSessionOnLevelComplete() {
    if (Utillites::isInternetAvailable()) {
        guarded("the session after a level", [] { app().userSessionStarts(); });
    }
}

int LevelEnd::CheckAllDailyChallengeLevelsAreCompleted_Firestore(const std::string& challengeId) const {
    const auto isSolved = [](const DailyChallengeLevel& level) { return level.status == GameLevelStatus::COMPLETED; };
    return std::ranges::all_of(database().GetDailyChallengeLevels(challengeId), isSolved) ? Status::YES : Status::NO;
}

bool LevelEnd::isDailyChallengeRanked(const std::string& challengeId) const {
    // A skip is booked with no score, and a win always has one.
    const auto isSkipped = [](const DailyChallengeLevel& level) {
        return level.status == GameLevelStatus::COMPLETED && level.score == 0;
    };
    return std::ranges::none_of(database().GetDailyChallengeLevels(challengeId), isSkipped);
}

NullableText LevelEnd::getLevelEndMsg(const LevelStats& ls) const {
    const auto& words = globals().levelEndMsg;
    if (ls.time > SlowestPraisedSeconds || words.empty()) {
        return std::nullopt;
    }
    return words[gameRandom().range(0, static_cast<int>(words.size()))];
}

bool LevelEnd::isGameCompleted() const {
    const auto last = database().GetLastGameLevel();
    return last && last->status == GameLevelStatus::COMPLETED;
}

bool LevelEnd::canGoToNextLevel(int levelNo) const {
    const auto next = database().GetLevel(levelNo + 1);
    return next && next->isLocked != Status::YES;
}

bool LevelEnd::canGoToPreviousLevel(int levelNo) const {
    return database().GetLevel(levelNo - 1).has_value();
}

}  // namespace pellow
