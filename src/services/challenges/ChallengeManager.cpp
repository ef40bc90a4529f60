/*
 * Brings the week's challenges from the cloud into the saved game, uploads the player's finished
 * times and asks for the ranking. Cloud answers arrive later in lambdas, which read the profile
 * and the stored day afresh rather than trusting what held at the call. A fetched week is checked
 * as a whole before it replaces the stored one in a single transaction. A confirmed upload marks
 * its day as synced and starts another round through AppManager, which calls back into this class
 * for the days that remain. A preference key remembers that uploaded times still need the
 * profile's `hideMe`, so the work survives a restart.
 */
#include "services/challenges/ChallengeManager.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Codes.h"
#include "model/Constants.h"
#include "model/DataTypeExtension.h"
#include "model/Globals.h"
#include "model/records/Levels.h"
#include "model/records/Profile.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/cloud/FirebaseManager.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr auto WeekCollection = "DailyChallenge";
constexpr auto StatsCollection = "DailyChallengeStats";
constexpr auto DaysField = "dailyChlgsDef";
constexpr int BoardSize = 100;
constexpr int LevelsADay = 3;
constexpr int DaysAWeek = 7;
/// Set while some of the player's uploaded times may carry another `hideMe` than the profile.
constexpr auto UnstampedTimesKey = "DCStatsUnstamped";

DatabaseManager& database() {
    return DatabaseManager::instance();
}

// Week 7 gives "w7". The year is not part of the id, so the same names come round again each year.
std::string weekIdOf(DateTime date) {
    return fmt::format("w{}", ChallengeManager::getIso8601WeekOfYear(date));
}

/// Throws unless every day of the document can be stored.
std::vector<DailyChallengeDef> readWeek(const Json& document) {
    // The days are a JSON text inside a string field, so they are parsed a second time, within the
    // record limits. A missing field throws as well and ends up as a failed fetch.
    const Json days = parseJson(document.at(DaysField).get<std::string>(), RecordTextLimits);
    if (!days.is_array()) {
        throw JsonError("The week is not a list of days");
    }
    std::vector<DailyChallengeDef> week;
    for (const auto& day : fromJson<std::vector<DailyChallenge_Firestore>>(days)) {
        for (const std::string& id : split(day.levels, ",")) {
            // One bad id refuses the whole week: "12,x,14" throws at x. Since this happens before
            // anything is stored, the old week stays complete.
            if (!parseInt(id)) {
                throw JsonError(fmt::format("'{}' is not a level id", id));
            }
        }
        week.push_back(DataTypeExtension::ToDailyChallengeDef(day));
    }
    return week;
}

// The board and the player's own place both start from this query, so a hidden player is neither
// listed nor counted as faster.
platform::Query visibleTimes(const std::string& challengeId) {
    return platform::Query{StatsCollection}
        .whereEqual("challengeId", challengeId)
        .whereEqual("hideMe", std::int64_t{Status::NO});
}

// Without a profile the player counts as visible. `rankedRows` relies on that: it reads the
// profile's user id only after this has returned true.
bool isHidden() {
    const auto profile = globals().userProfile;
    return profile && profile->hideMe != Status::NO;
}

/// Other players write these documents, so one that cannot be read is left out. The player's own, while hidden, is
/// left out too, although it may not have been stamped as hidden yet.
std::vector<LeaderBoard> rankedRows(const std::vector<platform::Document>& documents) {
    std::vector<LeaderBoard> rows;
    for (const platform::Document& document : documents) {
        try {
            const auto stats = FirebaseManager::SnapshotToT<DailyChallengeStats_Firestore>(document);
            if (isHidden() && stats.userId == globals().userProfile->userId) {
                continue;
            }
            // The rank comes from the rows kept so far, not from the document's position, so a
            // skipped document leaves no gap: with two rows kept, the next is third even if it was
            // the fourth document. The documents must already be sorted by time.
            rows.push_back({.userId = stats.userId,
                            .firstName = stats.firstName,
                            .facebookId = stats.facebookId.value_or(""),
                            .score = stats.time,
                            .rank = static_cast<int>(rows.size()) + 1,
                            .userImgUrl = stats.userImgUrl.value_or(""),
                            .country = stats.country});
        } catch (const JsonError& error) {
            logError("FireStore Error : {0}", error.what());
        }
    }
    return rows;
}

// The week that contains the 7th always starts between the 1st and the 7th. If the 7th is a
// Thursday, its Monday is the 4th; if it is a Monday, it is the answer itself.
DateTime firstMonday(DateTime dayInMonth) {
    return ChallengeManager::getWeekStartDate(DateTime(dayInMonth.year(), dayInMonth.month(), DaysAWeek));
}

}  // namespace

void ChallengeManager::getDailyChallenge(WeekCallback onCompletes) {
    const std::string weekId = weekIdOf(DateTime::now());
    logInfo("weekId: {}", weekId);
    platform::DocumentStore* store = FirebaseManager::firestore();
    if (!store) {
        return onCompletes(Status::NO, {});
    }
    const auto onRead = [this, onCompletes](const platform::Result<platform::Document>& result) {
        try {
            // A document that does not exist is thrown like a failed read, so both take the same
            // way out.
            if (!result.ok() || !result.value.exists()) {
                throw std::runtime_error(result.error);
            }
            saveLocalDailyChanllenges(readWeek(*result.value.data));
        } catch (const DatabaseError& error) {
            logError("The week could not be stored: {}", error.what());
            return onCompletes(Constants::NotStored, {});
        } catch (const std::exception& error) {
            logError("FireStore Error : {0}", error.what());
            return onCompletes(Status::NO, {});
        }
        // Stands outside the try block, so an exception from the callback is not taken for a
        // failed fetch and answered a second time. The days are read back from the database
        // because the fetched ones lack the progress that the stored days have.
        onCompletes(Status::YES, database().GetDailyChallenges_Firestore());
    };
    store->get(WeekCollection, weekId, {*this, onRead});
}

void ChallengeManager::saveLocalDailyChanllenges(const std::vector<DailyChallengeDef>& week) {
    // Going on with an empty week would delete the stored days and put nothing in their place.
    if (week.empty()) {
        return;
    }
    // The last chance for a day that was finished offline and is about to be deleted.
    AppManager::instance().SyncDailyChallengesToCloud_Firestore();
    // The old days are marked before the new ones are written, so days that are newly added are
    // not among those marked for deletion. The transaction keeps the three steps together: if one
    // throws, the stored week is as it was.
    database().dbConn().transaction([&] {
        database().MarkDelPreviousDailyChallenges_Firestore();
        database().SaveDailyChallenges_Firestore(week);
        database().DelMarkedPreviousDailyChallenges_Firestore();
    });
}

void ChallengeManager::syncDailyChallenge(const DailyChallengeDef& challenge) {
    const auto profile = globals().userProfile;
    // The id joins challenge and user, so challenge C and user u42 give C-u42. Uploading the same
    // day again writes the same document instead of adding a second row, and `stampUploadedTimes`
    // recognises the player's documents by this ending.
    const DailyChallengeStats_Firestore stats{.id = challenge.challengeId + "-" + profile->userId,
                                              .challengeId = challenge.challengeId,
                                              .userId = profile->userId,
                                              .time = challenge.time,
                                              .firstName = profile->firstName,
                                              .facebookId = profile->facebookId,
                                              .userImgUrl = profile->userImgUrl,
                                              .country = profile->country,
                                              .hideMe = profile->hideMe};
    logInfo("DC sync json: {}", toJsonText(stats));
    syncDCStats(challenge.challengeId, StatsCollection, stats.id, toJson(stats));
}

void ChallengeManager::syncDCStats(const std::string& chlgId, const std::string& collection, const std::string& docId,
                                   const Json& data) {
    // Captures only the id, since the day's record may change before the answer comes and is
    // loaded again then.
    const auto onWritten = [chlgId](const platform::Outcome& outcome) {
        if (!outcome.ok()) {
            return logError("updated ex: {}", outcome.error);
        }
        // A new week may have replaced the day meanwhile.
        if (auto challenge = database().GetDailyChallengeById_Firestore(chlgId)) {
            challenge->isSynced = Status::YES;
            database().UpdateDailyChallenge_Firestore(*challenge);
        }
        // Starts another round for days that are still waiting. A failed write returns before this
        // point, so it is not repeated at once; its day stays unsynced until the next round.
        AppManager::instance().SyncDailyChallengesToCloud_Firestore();
        logInfo("updated: ");
    };
    if (platform::DocumentStore* store = FirebaseManager::firestore()) {
        store->set(collection, docId, data, {*this, onWritten});
    }
}

void ChallengeManager::stampUploadedTimes() {
    const auto profile = globals().userProfile;
    platform::DocumentStore* store = FirebaseManager::firestore();
    // Set before any check can return, so a call without a profile or a store still leaves the
    // work noted for `stampIfUnstamped`.
    prefs().setInt(UnstampedTimesKey, Status::YES);
    if (!profile || profile->userId.empty() || !store) {
        return;
    }
    const std::string ownSuffix = "-" + profile->userId;
    const auto onFound = [this, store, ownSuffix](const platform::Result<std::vector<platform::Document>>& found) {
        if (!found.ok()) {
            return logError("FireStore Error : {0}", found.error);
        }
        // Read when the answer arrives, so a change of the setting during the search is taken into
        // account.
        const int hideMe = globals().userProfile->hideMe;
        // Each write gets its own copy of `onWritten`, so the count and the failure mark are
        // shared through pointers. With three writes of which one fails, the count reaches 0 but
        // the key stays, and a later call tries again.
        auto unwritten = std::make_shared<int>(0);
        auto failed = std::make_shared<bool>(false);
        const auto onWritten = [unwritten, failed](const platform::Outcome& outcome) {
            *failed = *failed || !outcome.ok();
            if (--*unwritten == 0 && !*failed) {
                prefs().deleteKey(UnstampedTimesKey);
            }
        };
        for (const platform::Document& document : found.value) {
            // Only the documents that the player's own uploads name; anybody may write a document with this user id.
            if (!document.exists() || !document.id.ends_with(ownSuffix) ||
                document.data->value("hideMe", Json()) == Json(hideMe)) {
                // A document without the field compares as null, which never equals the number, so
                // it is stamped too.
                continue;
            }
            // The whole document is written back with one field changed, so the time and the name
            // stay as they were uploaded.
            Json stamped = *document.data;
            stamped["hideMe"] = hideMe;
            ++*unwritten;
            store->set(StatsCollection, document.id, stamped, {*this, onWritten});
        }
        // When no document needed a write, no `onWritten` will run, so the key has to be removed
        // here.
        if (*unwritten == 0) {
            prefs().deleteKey(UnstampedTimesKey);
        }
    };
    store->find(platform::Query{StatsCollection}.whereEqual("userId", profile->userId), {*this, onFound});
}

void ChallengeManager::stampIfUnstamped() {
    if (prefs().hasKey(UnstampedTimesKey)) {
        stampUploadedTimes();
    }
}

void ChallengeManager::getDailyChlgLB(const std::string& challengeId, BoardCallback onCompletes) {
    logInfo("getDailyChlgLB: {}", challengeId);
    platform::DocumentStore* store = FirebaseManager::firestore();
    if (!store) {
        return onCompletes(Status::NO, {});
    }
    // The board does not wait for the stamping, which is why `rankedRows` filters the player's own
    // row itself.
    stampIfUnstamped();
    const auto onFound = [onCompletes](const platform::Result<std::vector<platform::Document>>& result) {
        if (!result.ok()) {
            logError("FireStore Error : {0}", result.error);
            return onCompletes(Status::NO, {});
        }
        // A day that no visible player has finished yet is an empty board, not a failure.
        const auto rows = rankedRows(result.value);
        if (rows.empty()) {
            logInfo("count: 0");
        }
        onCompletes(Status::YES, rows);
    };
    // The limit applies before unreadable or hidden rows are dropped, so the board can hold fewer
    // than a hundred rows even when more players have finished.
    store->find(visibleTimes(challengeId).orderBy("time").limit(BoardSize), {*this, onFound});
}

// The place is found by counting instead of searching the board, so it also works beyond the first
// hundred. Only strictly faster times count: with four of them the place is 5, and players with
// equal times share it, whereas the board numbers them one after the other.
void ChallengeManager::getOwnDailyChlgLB(const std::string& challengeId, int time, RankCallback onCompletes) {
    platform::DocumentStore* store = FirebaseManager::firestore();
    if (!store) {
        return onCompletes(Status::NO, {});
    }
    const auto onCounted = [onCompletes, time](const platform::Result<int>& faster) {
        if (!faster.ok()) {
            logError("FireStore Error : {0}", faster.error);
            return onCompletes(Status::NO, {});
        }
        // An unfinished day has no place; a finished one that nobody visible beat is first.
        if (time <= 0) {
            logInfo("count: 0");
            return onCompletes(Status::NO, {});
        }
        const auto profile = globals().userProfile;
        onCompletes(Status::YES, LeaderBoard{.userId = profile->userId,
                                             .firstName = profile->firstName,
                                             .facebookId = profile->facebookId.value_or(""),
                                             .score = time,
                                             .rank = faster.value + 1,
                                             .userImgUrl = profile->userImgUrl.value_or("")});
    };
    store->count(visibleTimes(challengeId).where("time", platform::Compare::Less, std::int64_t{time}),
                 {*this, onCounted});
}

// Sunday is day 0, so adding 6 modulo 7 gives the days since Monday: Monday 0, Wednesday 2, Sunday
// 6. The time of day is kept.
DateTime ChallengeManager::getWeekStartDate(DateTime date) {
    return date.addDays(-((static_cast<int>(date.dayOfWeek()) + DaysAWeek - 1) % DaysAWeek));
}

int ChallengeManager::GetWeekNumberOfMonth(DateTime date) {
    // With the first Monday on the 4th, the 18th is 14 days on and so in week 3, while the 3rd is
    // counted from the first Monday of the month before. Only the first six days of a month can
    // take that second way, so going back a month is sure to land in the previous one.
    const DateTime monday = firstMonday(date) <= date ? firstMonday(date) : firstMonday(date.addMonths(-1));
    return split(date - monday).days / DaysAWeek + 1;
}

std::vector<int> ChallengeManager::getLevelIds() {
    constexpr int FirstLevel = 3;
    constexpr int Count = 100;
    std::vector<int> ids;
    for (int levelNo = FirstLevel; levelNo < FirstLevel + Count; ++levelNo) {
        // A level number without a level is skipped, so the list can come out shorter than a
        // hundred.
        if (const auto level = database().GetLevelByNo(levelNo)) {
            ids.push_back(level->id);
        }
    }
    return ids;
}

void ChallengeManager::testAddFeilds() {
    // A week uses 21 ids. A full hundred lasts for four weeks, and the 16 left over are then
    // dropped in favour of a fresh list.
    if (std::ssize(levelIds_) < DaysAWeek * LevelsADay) {
        const auto ids = getLevelIds();
        levelIds_.assign(ids.begin(), ids.end());
    }
    platform::DocumentStore* store = FirebaseManager::firestore();
    // Checked again because the refill may have found too few levels, and the loop below takes
    // three ids a day without looking.
    if (!store || std::ssize(levelIds_) < DaysAWeek * LevelsADay) {
        return;
    }
    const DateTime date = DateTime::today().addDays(DaysAWeek * weekcount_);
    logInfo("weekChalg.weekId: {}", weekIdOf(date));
    std::vector<DailyChallenge_Firestore> days;
    for (int day = 0; day < DaysAWeek; ++day) {
        // The day is written in the same form in which AppManager looks up today's challenge.
        days.push_back({getWeekStartDate(date).addDays(day).format("yyyy-MM-dd"),
                        fmt::format("{},{},{}", levelIds_[0], levelIds_[1], levelIds_[2])});
        levelIds_.erase(levelIds_.begin(), levelIds_.begin() + LevelsADay);
        logInfo("updated: {}", days.back().levels);
    }
    logInfo("json: {}", toJsonText(days));
    const auto onWritten = [this](const platform::Outcome& outcome) {
        if (!outcome.ok()) {
            return logError("updated ex: {}", outcome.error);
        }
        logInfo("updated: ");
        // Moves on only once the write is confirmed. After a failure the next call publishes the
        // same week again, but with the ids that follow, as those of the failed try are already
        // used up.
        ++weekcount_;
    };
    store->set(WeekCollection, weekIdOf(date), {{DaysField, toJsonText(days)}}, {*this, onWritten});
}

}  // namespace pellow
