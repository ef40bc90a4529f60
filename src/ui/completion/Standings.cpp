/*
 * Gathers what the completion screens report from the running level, the stored tournament and the
 * player's profile data, and trims friends boards around the player's own row. The board functions
 * change the given vector in place and treat a lower score as better, since it is a time.
 */
#include "ui/completion/Standings.h"

#include <algorithm>

#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "services/AppManager.h"
#include "services/levels/RunningLevel.h"
#include "store/DatabaseManager.h"

namespace pellow::completion {
namespace {

constexpr std::size_t LongestName = 13;

}  // namespace

std::optional<DailyChallengeDef> currentChallenge() {
    return DatabaseManager::instance().GetDailyChallengeById_Firestore(RunningLevel::state().challengeId);
}

int tournamentTime() {
    int total = 0;
    for (const auto& level : AppManager::instance().GetTournamentLevelsFromLocal(globals().uiTarget.tournamentId)) {
        total += level.time;
    }
    return total;
}

bool isTourEnds() {
    const auto& tournament = globals().tourObj;
    if (!tournament) {
        return false;
    }
    const auto now = DateTime::parse(tournament->serverTime);
    const auto end = DateTime::parse(tournament->endDt);
    // Already true in the last second before the end. A time that does not parse counts as not
    // ended.
    return now && end && *end - *now < 1s;
}

bool processAchievements(bool isStageCompleted, bool isTournamentCompleted) {
    bool completed = false;
    // `|=` does not short-circuit, so later types are still processed after one has completed.
    const auto process = [&](int type) { completed |= AppManager::instance().ProcessAchievements(type).has_value(); };
    const int mode = RunningLevel::state().gamePlayMode;
    if (mode == GamePlayMode::NORMAL) {
        if (isStageCompleted) {
            process(AchievementTypes::STAGES);
        }
        process(AchievementTypes::LEVELS);
    } else if (mode == GamePlayMode::DAILY_CHALLENGE) {
        process(AchievementTypes::DAILY_CHALLENGE);
    } else if (mode == GamePlayMode::TOURNAMENT && isTournamentCompleted) {
        process(AchievementTypes::Tournament);
    }
    process(AchievementTypes::PlayTime);
    process(AchievementTypes::LineConnected);
    return completed;
}

std::string getFirstLimitedName(const std::string& name) {
    const std::u32string whole = decodeUtf8(name);
    const std::size_t blank = whole.find(U' ');
    // Cut as UTF-32, so that the limit never splits a multi-byte character. "Anna Smith" gives
    // "Anna"; a name that starts with a blank is not split there, only cut to the limit.
    return encodeUtf8(whole.substr(0, std::min(blank == 0 ? whole.size() : blank, LongestName)));
}

void sortInOwnRow(std::vector<LeaderBoard>& rows, LeaderBoard own) {
    rows.push_back(std::move(own));
    std::ranges::stable_sort(rows, {}, &LeaderBoard::score);
}

bool placeOwnRow(std::vector<LeaderBoard>& rows, LeaderBoard own, int limit) {
    // The rows must already be sorted by time. With 30, 45, 60, an own time of 45 and a limit of
    // 3, the row goes in at index 1 and the 60 drops out.
    const auto place = std::ranges::find_if(rows, [&](const LeaderBoard& row) { return row.score >= own.score; });
    const bool placed = place - rows.begin() < limit;
    rows.insert(place, std::move(own));
    rows.resize(std::min<std::size_t>(rows.size(), limit));
    return placed;
}

void keepTopAndLast(std::vector<LeaderBoard>& rows, int count) {
    if (std::ssize(rows) > count) {
        // `count` must be at least 1. Six rows cut to four keep the first three and the sixth.
        rows.erase(rows.begin() + count - 1, rows.end() - 1);
    }
}

}  // namespace pellow::completion
