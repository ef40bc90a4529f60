#pragma once

// What the query files of DatabaseManager share. Nothing outside src/store includes this.
//
// Their SQL spells the stored codes out: yes and no are 100 and -100 (so `isLocked` -100 is open), and a level's
// `status` is -50 when it is unfinished, 50 when it was left without a score and 100 when it is completed.

#include <string>

#include "base/Log.h"
#include "model/Globals.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {

/// The stars that a row's `time` earns against its three limits.
inline constexpr std::string_view StarsForTimeSql =
    "CASE WHEN time <= star3Time THEN 3 WHEN time <= star2Time THEN 2 WHEN time <= star1Time THEN 1 ELSE 0 END";

/// Empty while there is no profile.
inline std::string playerId() {
    const auto& profile = globals().userProfile;
    return profile ? profile->userId : "";
}

/// The highest level that is completed and open, which is what counts as the levels completed; 0 when there is none.
inline int lastCompletedLevelNo(Connection& db) {
    return db.integer(
        "SELECT levelNo FROM GameLevel WHERE status = 100 AND isLocked < 0 ORDER BY levelNo DESC LIMIT 1");
}

/// The row that changed last, leaving out those dated more than a day ahead.
template <class T>
std::optional<T> latestRow(Connection& db) {
    return db.first<T>(
        fmt::format("SELECT * FROM {} WHERE updatedAt <= ? ORDER BY updatedAt DESC LIMIT 1", TableOf<T>::Name),
        {DateTime::now().addDays(1).format()});
}

/// Runs `work`. A database error is logged after `logPrefix`, and the answer is then false.
bool loggingErrors(std::string_view logPrefix, const std::function<void()>& work);
/// The same, except within an open transaction of `db`: there the error is passed on, so that the transaction takes
/// back what else it wrote rather than keep it without this write.
bool loggingErrors(const Connection& db, std::string_view logPrefix, const std::function<void()>& work);

}  // namespace pellow
