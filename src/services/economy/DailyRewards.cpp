/*
 * Lists this month's daily rewards, takes in a month sent from the cloud, and records and pays
 * claims. The list comes from the database, with one row marked as on offer, and the built-in
 * month is stored when the database has none. A claim takes two steps: AvailDailyReward marks the
 * row and stamps the profile, and GiveDailyReward adds the coins. RewardCalendar::claim runs both
 * inside storeTogether, so that they are stored as one.
 */
#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "services/AppManager.h"
#include "services/cloud/ServerTime.h"
#include "services/economy/DefaultDailyReward.h"
#include "services/economy/RewardCalendar.h"
#include "services/economy/Wallet.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

/// The `isActive` of a row that one claim a day can no longer reach this month.
constexpr int OutOfReach = 0;

/// Offers the first unclaimed row that does not follow a claim made today.
void markSequentialOffer(std::vector<DailyRewardDef>& rows, DateTime today) {
    DateTime lastClaim;
    int claimed = 0;
    int offered = 0;
    for (const DailyRewardDef& row : rows) {
        if (row.isAvailed > 0) {
            // A claim whose date is missing or unreadable keeps the date of the claim before it,
            // and still counts as claimed.
            lastClaim = DateTime::parse(row.availedDt.value_or("")).value_or(lastClaim);
            ++claimed;
        } else if (offered == 0 && lastClaim < today) {
            // Zero means that no offer has been found yet, so the first match is kept. The result
            // depends on the order of the rows, because lastClaim knows only the rows already
            // passed.
            offered = row.itemOrder;
        }
    }
    const int lastReachable = DateTime::daysInMonth(today.year(), today.month()) - today.day() + claimed;
    for (DailyRewardDef& row : rows) {
        // Tested first, so the offered row stays active even if it also lies past the reachable
        // ones.
        if (row.itemOrder == offered) {
            row.isActive = Status::YES;
        } else if (row.itemOrder > lastReachable) {
            row.isActive = OutOfReach;
        }
    }
}

/// An id of 0 belongs to a day that has no row, and in the profile it would read as "never claimed".
void stampClaim(UserProfile& profile, int id, const NullableText& availedDt) {
    profile.lastDRAvailedDT = availedDt.value_or("");
    if (id != 0) {
        profile.lastDRAvailedID = id;
    }
}

}  // namespace

std::vector<DailyRewardDef> AppManager::GetDailyRewardsListLocal() {
    try {
        DatabaseManager& database = DatabaseManager::instance();
        ServerTime::checkAndSetServerTime();
        database.UpdateDailyRewardsWithAsUserProfile();
        const DateTime today = DateTime::today();
        auto rows = database.GetDailyRewardForMonth(today.year(), today.month());
        if (rows.empty()) {
            ServerTime::PopulateServerTime();
            if (!Utillites::setDefaultDailyReward()) {
                // Thrown as a DatabaseError so that the handler below passes it on, where other
                // errors end in an empty list.
                throw DatabaseError("This month's daily rewards could not be stored");
            }
        }
        for (DailyRewardDef& row : rows) {
            // Fills in the placeholder of the stored text: "XXX coins rewarded" with a quantity of
            // 125 reads "125 coins rewarded". Only the list handed out is changed here.
            row.confMsg = replaceAll(row.confMsg, "XXX", std::to_string(row.itemQty));
        }
        markSequentialOffer(rows, today);
        return rows;
    } catch (const std::exception& error) {
        if (globals().isFirebaseInit) {
            logOnCrashlytics("GetDailyRewardsListLocal");
            logExceptionOnCrashlytics(error);
        }
        // Asking again would not help: the saved game itself refused.
        if (dynamic_cast<const DatabaseError*>(&error)) {
            throw;
        }
        return {};
    }
}

void AppManager::HandleDailyRewardResponseFromCloud(const FeaturesConfig& fc) const {
    try {
        // The row's tags hold the days as JSON in tag1, the message in tag2, the year in tag3 and
        // the month in tag4. A year or month that is not a number becomes 0.
        const DailyRewardDef month{.monthNo = parseInt(fc.tag4).value_or(0),
                                   .monthText = fc.title,
                                   .year = parseInt(fc.tag3).value_or(0),
                                   .confMsg = replaceAll(fc.tag2, "Hints", "Coins")};
        saveRewardMonth(month, fromJsonText<ListOfDailyReward>(fc.tag1).DailyReward);
    } catch (const std::exception& error) {
        logError("HandleDailyRewardResponseFromCloud: {}", error.what());
    }
}

// Changes the caller's row before anything is stored, so a caller that recovers from a failure
// must put the row back itself, as RewardCalendar::claim does. A missed day raises the claim count
// but leaves the date and id of the last claim alone.
void AppManager::AvailDailyReward(DailyRewardDef& rwd, bool isMissedReward) {
    rwd.availedDt = DateTime::now().format();
    rwd.isActive = Status::NO;
    rwd.isAvailed = Status::YES;
    DatabaseManager::instance().UpdateDailyRewardDef(rwd);

    editProfile([&](UserProfile& profile) {
        if (!isMissedReward) {
            stampClaim(profile, rwd.id, rwd.availedDt);
        }
        ++profile.drCount;
    });
}

// Pays without marking any row. An amount out of bounds ends the call before the profile, the
// event and the statistics.
void AppManager::GiveDailyReward(const DailyRewardDef& rwd) {
    if (!isWithinBounds(rwd.itemQty, "the coins of a daily reward", RewardDef::MostCoins)) {
        return;
    }
    editProfile([&](UserProfile& profile) { addCoins(profile, rwd.itemQty); });
    logAnalyticsEvents("DR_Avail", true);
    ProcessHintsStats("DR", rwd.itemQty, std::to_string(rwd.itemOrder));
}

bool AppManager::isTodayDailyRewardAvailed() const {
    const DateTime today = DateTime::now();
    // A claim may be known from the database or from the claimed days in the preferences; either
    // is enough.
    return DatabaseManager::instance().GetAvailedDailyRewardToday() ||
           RewardCalendar::claimedDays(today.year(), today.month()).contains(today.day());
}

void AppManager::GiveDailyRewardNew(const UserDailyReward& rwd, bool doRewardVideoHint) {
    const int coins = doRewardVideoHint ? rwd.rvHintQty : rwd.itemQty;
    const bool payable = isWithinBounds(coins, "the coins of a daily reward", RewardDef::MostCoins);
    editProfile([&](UserProfile& profile) {
        // An amount out of bounds adds 0 coins, while the rest of the edit still goes ahead. The
        // video's payment skips the stamp and the count, so it does not pass for another day's
        // claim.
        addCoins(profile, payable ? coins : 0);
        if (!doRewardVideoHint) {
            stampClaim(profile, rwd.id, rwd.availedDt);
            ++profile.drCount;
        }
    });
    logAnalyticsEvents(doRewardVideoHint ? "DRV_Shown" : "DR_Avail", true);
    ProcessHintsStats("DR", rwd.itemQty, std::to_string(rwd.id));
}

std::optional<std::vector<UserDailyReward>> AppManager::getNewDailyRewardsFromLocals() const {
    return std::nullopt;
}

}  // namespace pellow
