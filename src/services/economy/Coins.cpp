/*
 * Adds coins to the player's profile, takes them away, and works out what a hint or a level skip
 * costs at the current level. Payments edit the profile through AppManager::editProfile, whose
 * callback calls addCoins, spendCoins or overdrawCoins to change the balance. Prices come from a
 * table searched by level, with the costs in the globals as the fallback. Callers with several
 * changes that must stand or fall together wrap them in storeTogether, which undoes the database
 * and the in-memory state alike.
 */
#include <algorithm>
#include <functional>
#include <limits>

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "platform/Analytics.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/economy/Wallet.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

// The bound is exclusive: a tier serves the levels under belowLevel that no earlier tier has
// taken.
struct PriceTier {
    int belowLevel;
    int hintCost;
    int levelSkipCost;
};

// Must stay sorted by rising belowLevel, because priceTier takes the first match. Level 99 costs
// 100 for a hint and 200 for a skip; level 100 fails 100 < 100 and falls to the next tier, 125 and
// 250. Level 1800 matches no tier.
constexpr PriceTier PriceTiers[] = {
    {100, 100, 200}, {300, 125, 250}, {500, 150, 300}, {1000, 200, 350}, {1800, 250, 400}};

/// The level that prices go by: the level being played, in whichever mode, and anywhere else the campaign's next level,
/// where Play goes. The game state keeps its level after the level is left, so it counts only in a level's scene.
int priceLevel() {
    const GameState* state = globals().currentGameState.get();
    const std::string& scene = engine().sceneName();
    if (state && state->levelNo > 0 && (scene == "Game" || scene == "MiniGame" || scene == "MazeGame")) {
        return state->levelNo;
    }
    const UserProfile* player = globals().userProfile.get();
    // The cap keeps a player who has finished the campaign on its last level. Without a profile
    // the answer is 0, which priceTier takes as no level at all.
    return player ? std::min(player->normalGameLevelsCompleted + 1, Constants::MaxNormalGameLevelNo) : 0;
}

/// The prices' tier, or none past the last one.
const PriceTier* priceTier() {
    const int levelNo = priceLevel();
    const auto tier = std::ranges::find_if(PriceTiers, [&](const PriceTier& t) { return levelNo < t.belowLevel; });
    // Level 0 has to be excluded by hand, since 0 < 100 would match the cheapest tier. The pointer
    // stays valid because the table has static storage.
    return levelNo > 0 && tier != std::end(PriceTiers) ? &*tier : nullptr;
}

std::string currentLevelText() {
    return std::to_string(globals().currentGameState->levelNo);
}

// Needs both a current game state and a profile, as it reads through the two pointers without a
// test.
void reportPurchaseInLevel(const std::string& event) {
    platform::attribution().sendEvent(event,
                                      {{"levelNo", currentLevelText()}, {"userId", globals().userProfile->userId}});
}

/// Pays for something that `buy` adds to the profile, in the same save.
void payAndSave(int cost, const std::function<void(UserProfile&)>& buy = {}) {
    AppManager::instance().editProfile([&](UserProfile& profile) {
        if (buy) {
            buy(profile);
        }
        spendCoins(profile, cost);
    });
}

/// The video that follows a daily reward pays that reward again. The stored quantity is the two together.
std::optional<int> coinsFor(const RewardDef& reward) {
    if (reward.type != RewardTypes::VIDEOAD || prefs().getInt("DRVideo", Status::NO) != Status::YES) {
        return reward.hints;
    }
    // RewardCalendar::claim writes this quantity. A stored 250 gives 125 here; text that is not a
    // number gives no value, and giveReward then pays nothing.
    const auto doubled = parseInt(prefs().getString("RewardedCoinsQuantity"));
    return doubled ? std::optional(*doubled / 2) : std::nullopt;
}

}  // namespace

void addCoins(UserProfile& profile, std::int64_t amount) {
    // The sum is made in 64 bits, so adding to a nearly full balance stops at the largest int
    // instead of overflowing. With 50 coins, an amount of -80 gives -30, which becomes 0.
    profile.coins =
        static_cast<int>(std::clamp<std::int64_t>(profile.coins + amount, 0, std::numeric_limits<int>::max()));
}

// Both ends are allowed. The refusal is only logged, so the caller must act on the answer.
bool isWithinBounds(std::int64_t amount, std::string_view what, std::int64_t most) {
    if (amount >= 0 && amount <= most) {
        return true;
    }
    logError("Refused {} of {}: it lies beyond 0 to {}", what, amount, most);
    return false;
}

void spendCoins(UserProfile& profile, int cost) {
    // Widened before the negation, because the smallest int has no positive counterpart in 32
    // bits.
    addCoins(profile, -std::int64_t{cost});
}

// Unlike spendCoins, this lets the balance go below zero: 50 coins and a price of 200 leave -150.
// A negative price is refused, as subtracting it would add coins.
bool overdrawCoins(UserProfile& profile, int cost) {
    if (!isWithinBounds(cost, "a price", std::numeric_limits<int>::max())) {
        return false;
    }
    profile.coins =
        static_cast<int>(std::max<std::int64_t>(std::int64_t{profile.coins} - cost, std::numeric_limits<int>::min()));
    return true;
}

// Runs the changes in one database transaction. When they throw, the transaction cannot undo what
// is held in memory, so the profile and the hint statistics are put back here, and the exception
// goes on to the caller.
void storeTogether(const std::function<void()>& changes) {
    const UserProfilePtr profileBefore = globals().userProfile;
    const std::size_t hintsStatsBefore = globals().hintsStats.size();
    try {
        DatabaseManager::instance().dbConn().transaction(changes);
    } catch (...) {
        globals().setUserProfile(profileBefore);
        // Entries are appended at the end, so cutting back to the old length drops the new ones.
        // The minimum keeps a list that has become shorter from being filled up with blank
        // entries.
        globals().hintsStats.resize(std::min(globals().hintsStats.size(), hintsStatsBefore));
        throw;
    }
}

// Sends two events, one with the level as a parameter and one with it in the name: on level 42,
// "TimeExtend" and "TimeExtend_42". A current game state is required.
void reportPowerupUse(const std::string& event) {
    platform::attribution().sendEvent(event, {{"LevelNo", currentLevelText()}});
    platform::attribution().sendEvent(event + "_" + currentLevelText());
}

// Throws instead of answering null, so callers can use the result without a test.
UserProfilePtr storedProfile() {
    auto profile = DatabaseManager::instance().GetUserProfile();
    if (!profile) {
        throw std::runtime_error("There is no stored profile");
    }
    return profile;
}

std::optional<RewardDef> AppManager::getReward(int type) const {
    const auto row = GetFeaturesConfig(FeaturesTypes::RewardDef);
    if (!row) {
        return std::nullopt;
    }
    try {
        for (const RewardDef& reward : fromJsonText<std::vector<RewardDef>>(row->tag1)) {
            if (reward.type != type || reward.status <= 0) {
                continue;
            }
            const std::string what = fmt::format("the coins of the reward of type {}", type);
            // The first enabled definition of the type decides. If its coins are out of bounds,
            // the search ends with nothing instead of trying a later one.
            return isWithinBounds(reward.hints, what, RewardDef::MostCoins) ? std::optional(reward) : std::nullopt;
        }
    } catch (const JsonError& error) {
        logError("The reward definitions cannot be read: {}", error.what());
    }
    return std::nullopt;
}

// Answers the definition, whose hints may differ from the coins added when coinsFor used the
// stored video quantity. Nothing is recorded or paid when either lookup fails.
std::optional<RewardDef> AppManager::giveReward(int type) {
    const auto reward = getReward(type);
    const auto coins = reward ? coinsFor(*reward) : std::nullopt;
    if (!coins) {
        return std::nullopt;
    }
    ProcessHintsStats(reward->name, reward->hints);
    editProfile([&](UserProfile& profile) { addCoins(profile, *coins); });
    return reward;
}

void AppManager::giveCurrency(int qty) {
    editProfile([&](UserProfile& profile) { addCoins(profile, qty); });
}

void AppManager::ProcessHintsStats(const std::string& src, int qty, const std::string& tag1, const std::string& tag2,
                                   const std::string& tag3) const {
    globals().hintsStats.push_back({src, qty, tag1, tag2, tag3});
}

// Tells the outcome through the callback: a standard exception is logged and becomes Failure. At
// level 350, a player with 500 coins and no held hint pays 150 and keeps 350.
void AppManager::hintUsed(const StatusCallBackDelegate& callBackMethod) {
    int status = Constants::Success;
    try {
        if (!globals().userProfile) {
            throw std::runtime_error("There is no stored profile");
        }
        editProfile([](UserProfile& profile) {
            // A held hint was paid for when it was bought or won, so only a hint the player does not hold costs coins.
            if (profile.remainingHints > 0) {
                --profile.remainingHints;
            } else {
                spendCoins(profile, AppManager::instance().hintPrice());
            }
            ++profile.normalGameTotalHintsUsed;
        });
        reportPurchaseInLevel("HintUsed");
    } catch (const std::exception& error) {
        logError("{}", error.what());
        status = Constants::Failure;
    }
    callBackMethod(status);
}

// A free skip causes neither a save nor an event. The price is taken with overdrawCoins, so a
// player short of coins goes into debt, and a refused price sends no event.
void AppManager::onLevelSkipUsed(int cost) {
    if (cost == 0) {
        return;
    }
    bool charged = false;
    editProfile([&](UserProfile& profile) { charged = overdrawCoins(profile, cost); });
    if (charged) {
        reportPurchaseInLevel("LevelSkip");
    }
}

void AppManager::buyHintWithCurrency(int cost, int qty) {
    payAndSave(cost, [qty](UserProfile& profile) { profile.remainingHints += qty; });
    logAnalyticsEvents("BuyHint", true);
}

void AppManager::buyTimeFreezeWithCurrency(int cost, int qty) {
    payAndSave(cost, [qty](UserProfile& profile) { profile.remainingPauses += qty; });
    logAnalyticsEvents("BuyTimeFreeze", true);
}

void AppManager::buyTimeExtendWithCurrency(int cost) {
    payAndSave(cost);
}

void AppManager::buyExtraMovesWithCurrency(int cost) {
    payAndSave(cost);
}

void AppManager::onTimeFreezeUsed() {
    editProfile([](UserProfile& profile) { --profile.remainingPauses; });
    reportPowerupUse("TimeFreezed");
}

void AppManager::onTimeExtendedUsed() const {
    reportPowerupUse("TimeExtend");
}

int AppManager::hintPrice() const {
    const PriceTier* tier = priceTier();
    return tier ? tier->hintCost : globals().hintCost;
}

int AppManager::levelSkipPrice() const {
    const PriceTier* tier = priceTier();
    return tier ? tier->levelSkipCost : globals().levelSkipCost;
}

// Reads the current game state without a test, so one must exist. The answer is 0 outside the
// NORMAL mode and for a level that has no row.
int AppManager::getLevelTimeLimit() const {
    const GameState& state = *globals().currentGameState;
    if (state.gamePlayMode != GamePlayMode::NORMAL) {
        return 0;
    }
    const auto level = DatabaseManager::instance().GetLevelById(state.levelId);
    return level ? level->star2Time : 0;
}

}  // namespace pellow
