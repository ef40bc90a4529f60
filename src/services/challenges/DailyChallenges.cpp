/*
 * Decides whether the stored daily challenges will do or the week has to be fetched, and passes
 * uploads and ranking requests on to ChallengeManager. Reads are answered from the database
 * wherever possible, with the moment of the last good fetch kept in the preferences.
 * `SyncDailyChallengesToCloud_Firestore` is also called back by ChallengeManager after each
 * confirmed upload and before a new week replaces the old.
 */
#include "model/Codes.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "model/records/Profile.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/challenges/ChallengeManager.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr auto LastFetchKey = "lastDCFetchDt";
constexpr int DaysBetweenFetches = 2;

/// A moment that was never stored counts as a day ago.
DateTime getLastDtFromPlayerPref(std::string_view key) {
    // A day is less than the two days after which a fetch is stale, so a missing moment does not
    // force a fetch; whether today's challenge is stored then decides.
    return prefs().getDate(key).value_or(DateTime::now().addHours(-24));
}

void setLastDtInPlayerPref(std::string_view key, DateTime moment) {
    prefs().setDate(key, moment);
}

}  // namespace

void AppManager::getDailyChallengesFromCloud_Firestore(ChallengeManager::WeekCallback callBackMethod) {
    const DateTime now = DateTime::now();
    // A fetch three days ago is stale, one from yesterday is not.
    const bool stale = now.addDays(-DaysBetweenFetches) > getLastDtFromPlayerPref(LastFetchKey);
    // Both conditions are needed: a recent fetch does not help once a new week has begun and today
    // is not stored.
    if (!stale && DatabaseManager::instance().GetDailyChallengeById_Firestore(now.format("yyyy-MM-dd"))) {
        return callBackMethod(Status::YES, getDailyChallengesFromLocal_Firestore());
    }
    const auto onFetched = [callBackMethod](int status, const std::vector<DailyChallengeDef>& days) {
        if (status == Status::YES) {
            // Kept only after a success, so a failed fetch does not pass for a fresh one.
            setLastDtInPlayerPref(LastFetchKey, DateTime::now());
        }
        callBackMethod(status, days);
    };
    ChallengeManager::instance().getDailyChallenge({*this, onFetched});
}

std::vector<DailyChallengeDef> AppManager::getDailyChallengesFromLocal_Firestore() const {
    return DatabaseManager::instance().GetDailyChallenges_Firestore();
}

void AppManager::getDailyChallengeLevelsList_Firestore(
    const std::string& challengeId,
    const Callback<int, const std::vector<DailyChallengeLevel>&>& callBackMethod) const {
    // Answers before returning, and with success even when the list is empty.
    callBackMethod(Status::YES, DatabaseManager::instance().GetDailyChallengeLevels(challengeId));
}

void AppManager::SyncDailyChallengesToCloud_Firestore() {
    // Offline nothing is lost, as the days stay unsynced in the database until a later call.
    if (Utillites::isInternetAvailable()) {
        ChallengeManager::instance().stampIfUnstamped();
        for (const DailyChallengeDef& day : DatabaseManager::instance().GetNonSyncedDailyChallenges_Firestore()) {
            ChallengeManager::instance().syncDailyChallenge(day);
        }
    }
}

void AppManager::getDailyChallengeLeaderBoard_Firestore(const DailyChallengeDef& dailyChallenge,
                                                        ChallengeManager::BoardCallback callBackMethod) {
    ChallengeManager::instance().getDailyChlgLB(dailyChallenge.challengeId, std::move(callBackMethod));
}

void AppManager::getMyDailyChlngLeaderBoardRank_Firestore(const DailyChallengeDef& dailyChallenge,
                                                          ChallengeManager::RankCallback callBackMethod) {
    // A hidden player is counted against the visible ones, as on the other boards, without being listed.
    const auto stored = DatabaseManager::instance().GetDailyChallengeById_Firestore(dailyChallenge.challengeId);
    // The time sent on is the stored one, not that of the caller's copy, which may be out of date.
    if (!stored || !levelEnd_->isDailyChallengeRanked(stored->challengeId)) {
        return callBackMethod(Status::NO, {});
    }
    ChallengeManager::instance().getOwnDailyChlgLB(stored->challengeId, stored->time, std::move(callBackMethod));
}

}  // namespace pellow
