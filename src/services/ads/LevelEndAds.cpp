// AppManager's rules for the ad after a level, and for offering rewarded videos.

#include <algorithm>

#include "base/Log.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/ads/AdRules.h"
#include "store/DatabaseManager.h"

namespace pellow {

namespace {

// Stands in for the daily limit when there is no rewarded-ads row. The count must stay below it,
// so 5 allows the videos at counts 0 to 4.
constexpr int DefaultDailyVideos = 5;
constexpr int DefaultVideoSpacing = 1;

std::optional<FeaturesConfig> rowOf(int type) {
    return DatabaseManager::instance().GetFeaturesConfig(type);
}

/// Read a second time when the first read finds nothing, since a failed read leaves the cache to be loaded again.
std::optional<FeaturesConfig> tableRow() {
    auto row = rowOf(FeaturesTypes::LEAD);
    return row ? row : rowOf(FeaturesTypes::LEAD);
}

/// A date that is missing or unreadable lies long ago.
DateTime storedDate(std::string_view key) {
    return prefs().getDate(key).value_or(DateTime());
}

// The first matching rule in the table wins, so the order of overlapping ranges matters. Both ends
// belong to the range: a rule from 10 to 20 covers levels 10 and 20. A table that cannot be parsed
// is logged and gives no rule, which means no ad.
std::optional<LEAD> findRule(const FeaturesConfig& row, int levelNo, const std::string& adType) {
    try {
        for (const LEAD& rule : fromJsonText<std::vector<LEAD>>(row.tag1)) {
            if (rule.fromLevel <= levelNo && levelNo <= rule.toLevel && rule.adType == adType) {
                return rule;
            }
        }
    } catch (const JsonError& error) {
        logError("AppManager: the level-end ad table cannot be read: {}", error.what());
    }
    return std::nullopt;
}

// Reaching `maxLevel` is enough by itself, while `minLevel` also needs `minTime` to have passed.
// With 2, 5 and 60, three levels after 40 seconds is too early, three after 60 is due, and five is
// due at once.
bool isDue(const LEAD& rule, std::int64_t levelsSince, DateTime lastShown) {
    return levelsSince >= rule.maxLevel ||
           (levelsSince >= rule.minLevel && wholeSecondsSince(lastShown) >= rule.minTime);
}

/// 0 means never, and -1 every level.
bool isEveryNth(int levelNo, std::string_view tag) {
    const int every = tagNumber(tag);
    // Zero is ruled out before the remainder is taken, since dividing by it is undefined. With 3,
    // levels 3, 6 and 9 qualify.
    return every == -1 || (every != 0 && levelNo % every == 0);
}

}  // namespace

std::optional<LEAD> AppManager::getLEAD(int levelNo, const std::string& adType) {
    const auto row = tableRow();
    return row ? findRule(*row, levelNo, adType) : std::nullopt;
}

// A rule for the level and ad type must exist in every mode. Only the normal mode weighs its
// limits; the other modes use it as a gate and then go by their own tag of the row.
bool AppManager::didShowLEAD(int levelNo, const std::string& adType, bool callFromLevelEnd) {
    const auto row = tableRow();
    const auto rule = row ? findRule(*row, levelNo, adType) : std::nullopt;
    if (!rule || !globals().currentGameState) {
        return false;
    }
    // At the level's end the counters include it already.
    const std::int64_t adjustment = callFromLevelEnd ? 0 : 1;
    const int mode = globals().currentGameState->gamePlayMode;
    if (adType == "MREC" && mode == GamePlayMode::NORMAL) {
        return isDue(*rule, prefs().getInt("levelSinceLastMrecAd") + adjustment, storedDate("lastTimeMRECShown"));
    }
    if (adType != "INT") {
        return false;
    }
    switch (mode) {
        case GamePlayMode::NORMAL:
            return isDue(*rule, prefs().getInt("levelSinceLastAd") + adjustment, globals().lastIntShownDT);
        case GamePlayMode::DAILY_CHALLENGE:
            return isEveryNth(levelNo, row->tag2);
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            return isEveryNth(levelNo, row->tag3);
        case GamePlayMode::TOURNAMENT:
            return isEveryNth(levelNo, row->tag4);
        default:
            return false;
    }
}

// Restarts only the level count. The time that `didShowLEAD` compares for "INT" is kept in the
// globals and is not touched here.
void AppManager::SetLevelCompleteAdvertStatus(int type) {
    if (type == LevelCompleteAdvertTypes::ADS) {
        prefs().setInt("levelSinceLastAd", 0);
    }
}

void AppManager::SetLevelCompleteMrecAdvertStatus(int type) {
    if (type == LevelCompleteAdvertTypes::ADS) {
        prefs().setInt("levelSinceLastMrecAd", 0);
        prefs().setDate("lastTimeMRECShown", DateTime::now());
    }
}

// Has to run before `didShowLEAD` is asked with `callFromLevelEnd` set, because that call adds
// nothing for the level just finished.
void AppManager::UpdatePlayerPrefsOnLevelEnd(const LevelStats& levelStats) {
    for (const char* counter : {"levelSinceLastAd", "levelSinceLastMrecAd", "levelSinceLastRV",
                                "levelSinceLastPushPopUp", "levelSincePopUp"}) {
        prefs().addInt(counter);
    }
    prefs().addInt("timeSinceLastMrecAd", levelStats.time);
}

// This question also writes: while the last video was not shown today, each call sets today's
// count back to 0. The date must therefore be stored along with the count, or the count is lost at
// the next call.
bool AppManager::isRVQuotaAvailable() {
    const DateTime lastShown = storedDate("lastTimeRVShown");
    if (lastShown.date() != DateTime::today()) {
        prefs().setInt("todayRvCount", 0);
    }
    const auto row = rowOf(FeaturesTypes::REWARDED_ADS);
    return prefs().getInt("todayRvCount") < (row ? tagNumber(row->tag1) : DefaultDailyVideos) &&
           moreSecondsSince(lastShown, row ? tagNumber(row->tag2) : DefaultVideoSpacing);
}

// Without a row the answer is no, whereas `isRVQuotaAvailable` falls back on its defaults.
bool AppManager::doShowRVInShop() {
    const auto row = rowOf(FeaturesTypes::REWARDED_ADS);
    return row && tagNumber(row->tag3) > 0;
}

bool AppManager::doShowRVInLevelEnd() {
    const auto row = rowOf(FeaturesTypes::REWARDED_ADS);
    return row && tagNumber(row->tag4) > 0;
}

}  // namespace pellow
