/*
 * Answers the race core's ports from the player's profile, the preferences and the app's
 * analytics. The profile is looked up anew at each question, so answers follow the game's state,
 * and most have a plain substitute for the time before a profile exists. Coin changes go through
 * one helper that edits the profile and logs the new balance.
 */
#include "services/race/GameAdapters.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Numbers.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/economy/Wallet.h"
#include "services/race/ColorRaceBootstrap.h"
#include "services/race/ColorRaceEventManager.h"

namespace pellow {
namespace {

constexpr float DefaultMedianSeconds = 60;

/// Null before start-up has made one.
const UserProfile* profile() {
    return globals().userProfile.get();
}

// A count that also serves as the highest completed level, which holds as long as levels are
// numbered from 1 and finished in order.
int completedThrough() {
    return profile() ? profile()->normalGameLevelsCompleted : 0;
}

// `change` carries its sign: 50 grants and -50 spends. Whether the player can afford it has to be
// settled before the call.
void changeCoins(int change, const std::string& reason) {
    const UserProfilePtr player =
        AppManager::instance().editProfile([change](UserProfile& edited) { addCoins(edited, change); });
    ColorRaceEventManager::Log(fmt::format("{:+} coins ({}), balance {}", change, reason, player ? player->coins : 0));
}

}  // namespace

std::string VemmosColorRaceStorage::Load() {
    return prefs().getString(Key);
}

void VemmosColorRaceStorage::Save(const std::string& json) {
    prefs().setString(Key, json);
    prefs().save();
}

void VemmosColorRaceStorage::Clear() {
    prefs().deleteKey(Key);
    prefs().save();
}

int VemmosColorRaceRewardSink::Coins() const {
    return profile() ? profile()->coins : 0;
}

bool VemmosColorRaceRewardSink::GrantCoins(int amount, const std::string& reason) {
    // Nothing to grant counts as granted, even without a profile, so a race without a prize is not
    // held up.
    if (amount <= 0) {
        return true;
    }
    if (!profile()) {
        return false;
    }
    // Stored at once or not at all, for the race marks its prize as claimed only once the coins are kept.
    try {
        // An exception from the edit or from storing it ends in the handler below, which turns it
        // into a false answer for the core.
        storeTogether([&] { changeCoins(amount, reason); });
    } catch (const std::exception& error) {
        ColorRaceEventManager::Log(fmt::format("{:+} coins ({}) refused: {}", amount, reason, error.what()));
        return false;
    }
    return true;
}

bool VemmosColorRaceRewardSink::TrySpendCoins(int amount, const std::string& reason) {
    // With 80 coins, a price of 100 is refused and nothing changes. A price of 0 succeeds without
    // touching the balance, but still needs a profile.
    if (!profile() || (amount > 0 && Coins() < amount)) {
        return false;
    }
    if (amount > 0) {
        changeCoins(-amount, reason);
    }
    return true;
}

void VemmosColorRaceRewardSink::OpenStore() {
    ColorRaceBootstrap::OpenStore();
}

std::string VemmosColorRaceProfile::UserId() const {
    return profile() ? profile()->userId : "";
}

std::string VemmosColorRaceProfile::DisplayName() const {
    // "Player" stands in only while there is no profile; an existing one gives its first name as
    // it is, even if empty.
    return profile() ? profile()->firstName : "Player";
}

std::string VemmosColorRaceProfile::AvatarId() const {
    return profile() ? profile()->avatar : "";
}

bool VemmosColorRaceProfile::IsHidden() const {
    return profile() && profile()->hideMe > 0;
}

// The last level completed, not the one to be played next; 0 for a new player.
int VemmosColorRaceProfile::CampaignLevel() const {
    return completedThrough();
}

void VemmosColorRaceAnalytics::Log(const std::string& eventName, const ColorRaceParameters& parameters) {
    AnalyticsParameters converted;
    for (const auto& [name, value] : parameters) {
        // The visitor is generic, so each type that a parameter may hold must be convertible to
        // AnalyticsValue, or this will not compile.
        converted.emplace_back(name, std::visit([](const auto& held) { return AnalyticsValue(held); }, value));
    }
    AppManager::instance().logAnalyticsEvents(eventName, converted, true);
}

float VemmosColorRaceLevelData::MedianSeconds(int levelId) const {
    // Without a curve each level gets the same 60 seconds.
    return curve_ ? curve_->Evaluate(levelId) : DefaultMedianSeconds;
}

bool VemmosColorRaceLevelData::IsCompleted(int levelId) const {
    return completedThrough() >= levelId;
}

int VemmosColorRaceLevelData::NextUncompletedLevel(int fromLevelId) const {
    // -1 tells the core that no level is left to offer, either because all are completed or
    // because the search starts beyond the last one.
    if (!HasUncompletedLevels() || fromLevelId > Constants::MaxNormalGameLevelNo) {
        return -1;
    }
    // With 40 levels completed, a search from 10 gives 41 and one from 50 gives 50. The checks
    // above keep both candidates within the last level.
    return std::max(fromLevelId, completedThrough() + 1);
}

bool VemmosColorRaceLevelData::HasUncompletedLevels() const {
    return completedThrough() < Constants::MaxNormalGameLevelNo;
}

}  // namespace pellow
