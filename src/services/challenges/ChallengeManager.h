#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Instance.h"
#include "base/Json.h"
#include "model/records/Challenges.h"
#include "model/records/Social.h"

namespace pellow {

/// The cloud side of the daily challenges: the week's document, the players' times and their ranking.
class ChallengeManager : public Owner, public Instance<ChallengeManager> {
public:
    /// Each is answered with a status; what follows it is empty after a failure.
    using WeekCallback = Callback<int, const std::vector<DailyChallengeDef>&>;
    using BoardCallback = Callback<int, const std::vector<LeaderBoard>&>;
    using RankCallback = Callback<int, const std::optional<LeaderBoard>&>;

    /// Fetches this week, stores it and answers with its days up to today. A failure leaves the stored week as it was;
    /// a week that came but that the saved game refused is answered `Constants::NotStored`.
    void getDailyChallenge(WeekCallback onCompletes);
    /// Replaces the stored week, keeping the progress of the days that both hold.
    void saveLocalDailyChanllenges(const std::vector<DailyChallengeDef>& week);

    /// Uploads the player's time for a finished day.
    void syncDailyChallenge(const DailyChallengeDef& challenge);
    /// Writes the document and, once that is confirmed, marks the day as uploaded.
    void syncDCStats(const std::string& chlgId, const std::string& collection, const std::string& docId,
                     const Json& data);

    /// Gives the player's times that are on the boards already the profile's `hideMe`, so that a hidden player is on no
    /// board that anyone reads, and one who shows again is back on them. Until that has worked for every time, each
    /// upload and each board tries again.
    void stampUploadedTimes();
    /// The same, when an earlier stamping has not yet worked.
    void stampIfUnstamped();

    /// The fastest hundred visible players; none on a day that nobody visible has finished.
    void getDailyChlgLB(const std::string& challengeId, BoardCallback onCompletes);
    /// The player's place with this time. An unfinished day, whose time is 0, has none.
    void getOwnDailyChlgLB(const std::string& challengeId, int time, RankCallback onCompletes);

    static int getIso8601WeekOfYear(DateTime date) { return date.isoWeek(); }
    /// The Monday of the date's week.
    static DateTime getWeekStartDate(DateTime date);
    static DateTime getWeekEndDate(DateTime weekStart) { return weekStart.addDays(6); }
    /// Weeks are counted from a month's first Monday; the days before it belong to the month before.
    static int GetWeekNumberOfMonth(DateTime date);

    /// For developers: a hundred level ids, from the third level on.
    static std::vector<int> getLevelIds();
    /// For developers: publishes this week's document, and a further week's at each call.
    void testAddFeilds();

private:
    int weekcount_ = 0;
    /// The ids that the week writer has not used yet.
    std::deque<int> levelIds_;
};

}  // namespace pellow
