/*
 * Keeps the achievements' definitions in step with the configuration, measures progress and pays
 * out claims. Definitions come from a configuration row and are merged with the player's stored
 * flags before saving, so new settings do not undo earlier claims. Progress is not kept but worked
 * out from counters in the profile when the pending list is built. A claim changes the achievement
 * and the profile together and marks the row as not yet synced.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "model/records/Rewards.h"
#include "services/AppManager.h"
#include "services/economy/Wallet.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

int counterFor(int type, const UserProfile& profile) {
    switch (type) {
        case AchievementTypes::LEVELS:
        case AchievementTypes::STAGES:  // The targets of stages are given in levels.
            return profile.normalGameLevelsCompleted;
        case AchievementTypes::DAILY_CHALLENGE:
            return profile.dailyChallengePlayed;
        case AchievementTypes::DAILY_REWARDS:
            return profile.drCount;
        case AchievementTypes::GIFTS:
            return profile.giftCount;
        case AchievementTypes::Tournament:
            return profile.tourCount;
        case AchievementTypes::PlayTime:
            return profile.playTime;
        case AchievementTypes::LineConnected:
            return profile.linesCount;
        default:
            // An unknown type counts as zero, so its progress stays at 0 percent.
            return 0;
    }
}

/// Whatever flags a definition carries, the player's own count.
void takeStoredFlags(Achievement& definition) {
    // Stands in for an achievement that the database does not know yet: locked, not completed, not
    // claimed.
    const Achievement untouched{
        .isLocked = Status::YES, .isCompleted = Status::NO, .isAvailed = Status::NO, .isSynced = Status::NO};
    const Achievement stored = DatabaseManager::instance().GetAchievementById(definition.id).value_or(untouched);
    definition.isLocked = stored.isLocked;
    definition.isCompleted = stored.isCompleted;
    definition.isAvailed = stored.isAvailed;
    definition.isSynced = stored.isSynced;
    // The configured value is dropped, because GetUnAvailedAchievements computes progress from the
    // profile.
    definition.progress = 0;
}

/// Stores the definitions of a configuration row. Definitions that cannot be read are logged and store nothing, which
/// answers false; a saved game that refuses them throws.
bool mergeDefinitions(const FeaturesConfig& fc) {
    std::vector<Achievement> definitions;
    try {
        definitions = fromJsonText<ListOfAchievement>(fc.tag1).Achievement;
        if (definitions.empty()) {
            // Thrown into the handler just below, so an empty list is logged and refused like
            // unreadable text.
            throw JsonError("it lists no achievements");
        }
    } catch (const JsonError& error) {
        logError("HandleAchievementResponseFromCloud: {}", error.what());
        return false;
    }
    // Has to come before saving: otherwise the flags from the configuration would overwrite the
    // stored ones and a claimed achievement could be claimed again.
    std::ranges::for_each(definitions, takeStoredFlags);
    DatabaseManager::instance().SaveAchievements(definitions);
    return true;
}

}  // namespace

// Without a configuration row nothing changes. Database errors pass through to the caller, unlike
// in HandleAchievementResponseFromCloud, which logs them.
void AppManager::SetUpAchievements() const {
    if (const auto row = GetFeaturesConfig(FeaturesTypes::Achievement)) {
        mergeDefinitions(*row);
        // Also when the definitions could not be read.
        DatabaseManager::instance().UnlockDefaultAchievements();
    }
}

void AppManager::HandleAchievementResponseFromCloud(const FeaturesConfig& fc) const {
    try {
        // Here the default achievements are unlocked only after a successful merge.
        if (mergeDefinitions(fc)) {
            DatabaseManager::instance().UnlockDefaultAchievements();
        }
    } catch (const std::exception& error) {
        logError("HandleAchievementResponseFromCloud: {}", error.what());
    }
}

std::vector<Achievement> AppManager::GetUnAvailedAchievements() const {
    // The definitions are merged first, so the two queries below already see new or changed
    // achievements.
    SetUpAchievements();
    // Completed achievements come first in the result, followed by the unlocked ones with their
    // progress.
    auto pending = DatabaseManager::instance().GetCompletedAchievements();
    for (Achievement& current : DatabaseManager::instance().GetUnLockedAchievements()) {
        current.progress = GetAchievementProgress(current);
        pending.push_back(std::move(current));
    }
    return pending;
}

int AppManager::GetAchievementProgress(const Achievement& ach) const {
    // Also prevents a division by zero below.
    if (ach.target <= 0) {
        return 0;
    }
    // Widened before the multiplication, as a counter of 30,000,000 times 100 would not fit 32
    // bits. With a target of 20, a count of 7 gives 35, and a count of 25 gives 125, which is cut
    // to 100. A profile must be loaded.
    const std::int64_t counter = counterFor(ach.type, *globals().userProfile);
    return static_cast<int>(std::clamp<std::int64_t>(counter * 100 / ach.target, 0, 100));
}

void AppManager::AvailAchievement(Achievement& ach) {
    // The stored row decides, as the caller's may be a copy from before the claim.
    const bool isPaid = DatabaseManager::instance().GetAchievementById(ach.id).value_or(ach).isAvailed > 0;
    // The caller's copy is brought up to date even when the claim was paid earlier, so a screen
    // holding an old copy shows it as claimed.
    ach.isAvailed = Status::YES;
    ach.isLocked = Status::NO;
    ach.isCompleted = Status::YES;
    if (isPaid) {
        return;
    }
    // Makes the row turn up among the non-synced achievements that SyncUserAchievementsToCloud
    // collects.
    ach.isSynced = Status::NO;

    const bool payable = isWithinBounds(ach.reward, "the hints of an achievement", Achievement::MostHints);
    // One step, so that a claim is never stored without its hints, nor hints paid for a claim that was not stored.
    storeTogether([&] {
        DatabaseManager::instance().updateAchievement(ach);
        editProfile([&](UserProfile& profile) {
            // A reward outside the bounds pays no hints, but the claim is still stored and
            // counted.
            profile.remainingHints += payable ? ach.reward : 0;
            ++profile.noOfAchievements;
        });
    });
    SyncUserAchievementsToCloud();
}

void AppManager::UnlockNextAchievement(const Achievement& curCompletedAch) const {
    // After the last achievement there is no next one, and nothing is written.
    if (auto next = DatabaseManager::instance().GetNextAchievement(curCompletedAch)) {
        next->isLocked = Status::NO;
        DatabaseManager::instance().updateAchievement(*next);
    }
}

std::optional<Achievement> AppManager::ProcessAchievements(int) const {
    return std::nullopt;
}

// Offline the answer is nothing at all. Online it is a JSON array with one object per non-synced
// claim, holding userId and achId, or an empty array when there are none.
NullableText AppManager::SyncUserAchievementsToCloud() const {
    if (!Utillites::isInternetAvailable()) {
        return std::nullopt;
    }
    Json claims = Json::array();
    for (const Achievement& claimed : DatabaseManager::instance().GetNonSyncedAchievements()) {
        claims.push_back({{"userId", globals().userProfile->userId}, {"achId", claimed.id}});
    }
    return jsonText(claims);
}

}  // namespace pellow
