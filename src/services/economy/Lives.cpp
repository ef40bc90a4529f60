#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/economy/Wallet.h"

namespace pellow {
namespace {

/// The moment from which the wait for the next life runs. Absent while the lives are full.
constexpr std::string_view LifeUnlockTimeKey = "LifeUnlockTime";

/// Pays and adds the lives in one save, stored or refused whole. Answers whether they are now full. The wait for the
/// next life changes only after this, so that a refused save leaves the lives and the wait as they were.
bool storeLives(AppManager& app, int cost, int qty) {
    UserProfilePtr profile;
    storeTogether([&] {
        profile = app.editProfile([&](UserProfile& edited) {
            spendCoins(edited, cost);
            edited.lives = std::min(edited.lives + qty, globals().userMaxLives);
        });
    });
    return profile && profile->lives >= globals().userMaxLives;
}

/// Full lives have no next one to wait for.
void stopWaitingWhen(bool full) {
    if (full) {
        prefs().deleteKey(LifeUnlockTimeKey);
    }
}

}  // namespace

void AppManager::checkAndUpdateUserLifes() {
    const TimeSpan interval = std::chrono::minutes(globals().lifeUnlockInterval);
    const DateTime now = DateTime::now();
    const auto stored = prefs().getDate(LifeUnlockTimeKey);
    if (!stored) {
        prefs().setDate(LifeUnlockTimeKey, now);
    }
    const DateTime since = stored.value_or(now);
    const TimeSpan elapsed = now - since;

    // The elapsed time is negative after the device's clock has been set back.
    const TimeSpan intoInterval = (elapsed % interval + interval) % interval;
    globals().lifeUnlockTime = std::chrono::ceil<std::chrono::seconds>(interval - intoInterval);

    if (const int earned = static_cast<int>(elapsed / interval); earned > 0) {
        bool full = false;
        try {
            full = storeLives(*this, 0, earned);
        } catch (const std::exception& error) {
            // The wait keeps the lives that it has earned, for a later check to store.
            if (refusedLifeWait_ != since) {
                refusedLifeWait_ = since;
                logError("The lives that came back could not be stored: {}", error.what());
            }
            return;
        }
        refusedLifeWait_.reset();
        prefs().setDate(LifeUnlockTimeKey, since + earned * interval);
        stopWaitingWhen(full);
    }
}

void AppManager::addUserLife(int add) {
    stopWaitingWhen(storeLives(*this, 0, add));
}

void AppManager::addUserLifeAndUpdateDT(int add) {
    const bool full = storeLives(*this, 0, add);
    prefs().setDate(LifeUnlockTimeKey, DateTime::now());
    stopWaitingWhen(full);
}

void AppManager::buyUserLife(int cost, int qty) {
    stopWaitingWhen(storeLives(*this, cost, qty));
    logAnalyticsEvents("BuyLife", true);
}

void AppManager::onLifeUsed() {
    if (globals().userProfile->lives <= 0) {
        return;
    }
    editProfile([](UserProfile& profile) { --profile.lives; });
    reportPowerupUse("LifeUsed");
    if (globals().userProfile->lives == 0) {
        logAnalyticsEvents("Life_Zero", true);
    }
}

}  // namespace pellow
