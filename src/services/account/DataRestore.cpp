/*
 * Fetches the player's restore grant from the cloud, keeps it for that player and applies it to
 * the profile. Two slots are filled independently: `dataRestoreReward` for the status check and
 * `ApplyDataRestore`, `giftAwarded` for the game restore. Both ways of applying change the profile
 * through `editProfile` and then call `markUsed`, which empties both slots.
 */
#include "services/account/DataRestore.h"

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/cloud/FirebaseManager.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr int NotGranted = DataRestore::NotGranted;

// Zero counts as granted: a grant of 0 coins is still offered, while one with these four fields at
// NotGranted is treated as no grant.
bool restoresSomething(const UserDataRestoreDef& grant) {
    return grant.coins != NotGranted || grant.normalLevelsPlayed != NotGranted || grant.DcPlayed != NotGranted ||
           grant.gameRestore != NotGranted;
}

/// Grants are typed by hand, and may name more levels than there are.
int existingLevels(int count) {
    // With 300 levels in the database, a grant of 500 gives 300 and one of -3 gives 0.
    return std::clamp(count, 0, DatabaseManager::instance().GetMaxGameLevelNo());
}

int addCoins(int coins, int granted) {
    // Summed in 64 bits because an `int` sum could overflow: 2147483600 + 100 ends at 2147483647.
    // A negative grant takes coins away, but 50 - 80 stops at 0.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{coins} + granted, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void DataRestore::Kept::keep(const UserDataRestoreDef& grant) {
    userId_ = globals().userProfile->userId;
    grant_ = grant;
}

std::optional<UserDataRestoreDef> DataRestore::Kept::get() const {
    // A mismatch hides the grant without erasing it, so it shows again if the same player returns
    // before the slot is overwritten or forgotten.
    return userId_ == globals().userProfile->userId ? grant_ : std::nullopt;
}

void DataRestore::fetch(Kept& into, const Callback<const UserDataRestoreDef*>& callback) {
    // Remembered now because the player may sign in or out before the answer comes; a grant for
    // the earlier id is then not offered.
    const std::string userId = globals().userProfile->userId;
    const auto answered = [&into, callback, userId](const UserDataRestoreDef* grant) {
        if (!grant) {
            logInfo(NoGrantMessage);
        }
        const bool offered = grant && restoresSomething(*grant) && userId == globals().userProfile->userId;
        if (offered) {
            // Kept before the callback runs, so the callback can already read the slot.
            into.keep(*grant);
        } else {
            // A failed or empty answer also clears a grant kept by an earlier fetch.
            into.forget();
        }
        callback(offered ? grant : nullptr);
    };
    FirebaseManager::instance().GetUserGift(userId, {*this, answered});
}

void DataRestore::markUsed() {
    // The empty callback means that the result of the cloud write is not awaited; the slots are
    // cleared whatever comes of it.
    FirebaseManager::instance().SetUserGiftAvailed(globals().userProfile->userId, {});
    dataRestoreReward.forget();
    giftAwarded.forget();
}

bool DataRestore::restoresGame(const UserDataRestoreDef& grant) {
    return grant.gameRestore != NotGranted && grant.normalLevelsPlayed != NotGranted;
}

void AppManager::GetDataRestoreStatus(Callback<bool> callback) {
    // A kept grant answers at once, without asking the cloud again.
    if (dataRestore_->dataRestoreReward.get()) {
        callback(true);
        return;
    }
    dataRestore_->fetch(dataRestore_->dataRestoreReward,
                        {*this, [callback](const UserDataRestoreDef* grant) { callback(grant != nullptr); }});
}

std::optional<UserDataRestoreDef> AppManager::dataRestoreReward() const {
    return dataRestore_->dataRestoreReward.get();
}

void AppManager::ApplyDataRestore() {
    const auto grant = dataRestore_->dataRestoreReward.get();
    if (!grant) {
        logInfo(DataRestore::NoGrantMessage);
        return;
    }
    // A database error in the change leaves the coins as they were.
    editProfile([&](UserProfile& profile) {
        if (grant->coins != NotGranted) {
            profile.coins = addCoins(profile.coins, grant->coins);
        }
        if (grant->DcPlayed != NotGranted) {
            profile.DcPlayed = grant->DcPlayed;
        }
        if (grant->normalLevelsPlayed != NotGranted) {
            logInfo("checking levels played var: {}", profile.normalGameLevelsCompleted);
            // The grant replaces the count, even a higher one: a player at 40 with a grant of 25
            // goes to 25. Coins, in contrast, are added.
            profile.normalGameLevelsCompleted = existingLevels(grant->normalLevelsPlayed);
            logInfo("checking levels played var111: {}", profile.normalGameLevelsCompleted);
        }
        // Runs without granted levels too, using the count the profile already has.
        DatabaseManager::instance().unlockLevels(profile.normalGameLevelsCompleted);
    });
    // Not reached if the change throws, so the grant stays kept and can be applied again.
    dataRestore_->markUsed();
}

void AppManager::checkForGameRestore(Callback<int, const UserDataRestoreDef*> callback) {
    const auto fetched = [callback](const UserDataRestoreDef* grant) {
        if (grant) {
            logError("rewards != null");
        }
        callback(grant ? Constants::Success : Constants::Failure, grant);
    };
    // Asks the cloud each time, even when `giftAwarded` already holds a grant.
    dataRestore_->fetch(dataRestore_->giftAwarded, {*this, fetched});
}

void AppManager::getRestoreData(const Callback<int, const UserDataRestoreDef*>& callback) const {
    const auto grant = dataRestore_->giftAwarded.get();
    // The pointer refers to a local copy and is valid only during the callback. Having no grant is
    // also Success, with null.
    callback(Constants::Success, grant ? &*grant : nullptr);
}

void AppManager::applyGameRestore(const UserDataRestoreDef& grant) {
    if (DataRestore::restoresGame(grant)) {
        // This edit is complete before the one for the coins starts, so the coins are added to a
        // profile that already has the restored levels.
        generateSaveGame(grant.normalLevelsPlayed, grant.DcPlayed);
    }
    editProfile([&](UserProfile& profile) {
        if (grant.coins != NotGranted) {
            profile.coins = addCoins(profile.coins, grant.coins);
        }
    });
    dataRestore_->markUsed();
}

void AppManager::generateSaveGame(int normalLevels, int dailyChalg) {
    logInfo("generateSaveGame: status: {}", normalLevels);
    // Either argument may be NotGranted, which leaves its part of the profile unchanged.
    editProfile([&](UserProfile& profile) {
        if (normalLevels != NotGranted) {
            // The levels come first, because the save takes the count of completed ones from their table.
            profile.normalGameLevelsCompleted = existingLevels(normalLevels);
            DatabaseManager::instance().unlockLevels(profile.normalGameLevelsCompleted);
        }
        if (dailyChalg != NotGranted) {
            profile.dailyChallengeCompleted = dailyChalg;
        }
    });
}

}  // namespace pellow
