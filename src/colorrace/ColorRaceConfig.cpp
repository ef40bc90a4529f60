/*
 * Loads the tuning of the race from packaged JSON, lets remote JSON overwrite it in place, and
 * answers questions about the result. The `fields` methods give each record its JSON keys, and
 * both ways of reading go through them. The lookups by league start from LeagueAt and OverrideFor,
 * prefer a usable override, and then fall back to the league's own value. Values are checked when
 * they are asked for, not when they are read, so a lookup reflects whatever the last read left
 * behind.
 */
#include "colorrace/ColorRaceConfig.h"

#include <algorithm>
#include <cmath>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Record.h"
#include "colorrace/ColorRaceRules.h"

namespace pellow {

namespace {

// Ranks start at 1, table indexes at 0. With {300, 100, 50}, rank 3 pays 50, while ranks 0 and 4
// pay nothing.
int rewardIn(const std::vector<int>& table, int rank) {
    return rank >= 1 && rank <= std::ssize(table) ? table[rank - 1] : 0;
}

// The list is flat, low and high in turn, so three ranges need exactly six values.
bool holdsRanges(const std::vector<float>& values, std::size_t count) {
    if (values.size() != 2 * count) {
        return false;
    }
    for (std::size_t i = 0; i < values.size(); i += 2) {
        const float low = values[i];
        const float high = values[i + 1];
        // Written as a negation so that NaN fails as well. Checking `high` for infinity is enough,
        // as `low` may not exceed it.
        if (!(low > 0 && low <= high && std::isfinite(high))) {
            return false;
        }
    }
    return true;
}

// Ids must match exactly, including case. MaxLeadFor asks here only after the override and the
// league itself have set no cap.
std::optional<int> builtInLeadCap(std::string_view leagueId) {
    static constexpr std::pair<std::string_view, int> Caps[] = {{"blue", 3}, {"green", 5}, {"purple", 7}};
    for (const auto& [id, cap] : Caps) {
        if (id == leagueId) {
            return cap;
        }
    }
    return std::nullopt;
}

}  // namespace

void FloatRange::fields(Fields& field) {
    field("x", x);
    field("y", y);
}

void AuthoredColor::fields(Fields& field) {
    field("r", r);
    field("g", g);
    field("b", b);
    field("a", a);
}

int ColorRaceLeagueDef::RewardForRank(int rank) const {
    return rewardIn(placementRewards, rank);
}

void ColorRaceLeagueDef::fields(Fields& field) {
    field("leagueId", leagueId);
    field("displayName", displayName);
    field("targetSteps", targetSteps);
    field("maxOpponentLeadSteps", maxOpponentLeadSteps);
    field("placementRewards", placementRewards);
    field("accentColor", accentColor);
    field("chestSprite", chestSprite);
    field("bannerSprite", bannerSprite);
    field("ownRankBoardSprite", ownRankBoardSprite);
    field("ownRankStepSprite", ownRankStepSprite);
    field("ownLevelBarSprite", ownLevelBarSprite);
}

// Only the numbers that TargetStepsFor, MaxLeadFor and RewardFor look up can be overridden; a
// league's name and pictures cannot.
void ColorRaceLeagueOverride::fields(Fields& field) {
    field("leagueId", leagueId);
    field("targetSteps", targetSteps);
    field("maxOpponentLeadSteps", maxOpponentLeadSteps);
    field("placementRewards", placementRewards);
}

// The position in this list is the role number that UncappedRole takes. In the first role, the
// last argument means 8 to 12 minutes, 15 to 20 and 30 to 45 for the three leagues.
std::vector<UncappedRoleTuning> UncappedRoleTuning::Defaults() {
    return {
        Make(0.45f, 0.65f, 5, 15, {8, 12, 15, 20, 30, 45}),
        Make(0.7f, 0.85f, 10, 25, {12, 17, 21, 29, 46, 62}),
        Make(1.0f, 1.25f, 15, 40, {18, 25, 30, 42, 63, 85}),
        Make(1.5f, 2.5f, 25, 60, {26, 38, 43, 60, 86, 120}),
    };
}

UncappedRoleTuning UncappedRoleTuning::Make(float paceLow, float paceHigh, float delayLow, float delayHigh,
                                            std::vector<float> extraMinutes) {
    return {{paceLow, paceHigh}, {delayLow, delayHigh}, std::move(extraMinutes)};
}

bool UncappedRoleTuning::Valid() const {
    // This must come first: it proves that the indexes used below exist.
    if (!holdsRanges(pace, 1) || !holdsRanges(firstDelaySeconds, 1) || !holdsRanges(extraMinutes, 3)) {
        return false;
    }
    // Leaves a millisecond for each gap of the longest league.
    constexpr float SpareSeconds = 0.03f;
    // Only the low ends matter, being the smallest of their pairs. For the first built-in role, 8
    // * 60 = 480 seconds is well over 15.03.
    return std::min({extraMinutes[0], extraMinutes[2], extraMinutes[4]}) * 60 > firstDelaySeconds[1] + SpareSeconds;
}

void UncappedRoleTuning::fields(Fields& field) {
    field("pace", pace);
    field("firstDelaySeconds", firstDelaySeconds);
    field("extraMinutes", extraMinutes);
}

void StaggerBand::fields(Fields& field) {
    field("maxCampaignLevel", maxCampaignLevel);
    field("seconds", seconds);
}

void ColorRaceIdentity::fields(Fields& field) {
    field("displayName", displayName);
    field("avatarId", avatarId);
    field("accentColor", accentColor);
}

ColorRaceIdentity ColorRaceIdentityPool::At(int index) const {
    if (identities.empty()) {
        return {"Racer", "avatar_00"};
    }
    // The remainder of a negative number is negative or zero, hence the added count: with three
    // identities, -1 gives (-1 + 3) % 3 = 2, the last one.
    return identities[(index % Count() + Count()) % Count()];
}

void ColorRaceIdentityPool::fields(Fields& field) {
    field("identities", identities);
}

// The shorter list decides, so an index below Count() is valid in both.
int ColorRaceMedianCurve::Count() const {
    return static_cast<int>(std::min(levels.size(), seconds.size()));
}

int ColorRaceMedianCurve::FirstLevel() const {
    return Count() > 0 ? levels.front() : 0;
}

int ColorRaceMedianCurve::LastLevel() const {
    // Not levels.back(), which may have no matching entry in `seconds`.
    return Count() > 0 ? levels[Count() - 1] : 0;
}

float ColorRaceMedianCurve::Evaluate(int levelId) const {
    if (Count() == 0) {
        return fallbackSeconds;
    }
    // Outside its points the curve stays flat. These two early returns also keep the search in
    // bounds: the level now lies strictly between the first and the last, so `lo` and `hi` both
    // end on valid indexes.
    if (levelId <= FirstLevel()) {
        return seconds.front();
    }
    if (levelId >= LastLevel()) {
        return seconds[Count() - 1];
    }
    // A plain binary search, so that levels out of order or repeated still give one fixed answer.
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (levels[mid] == levelId) {
            return seconds[mid];
        }
        if (levels[mid] < levelId) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    const int above = lo;
    const int below = hi;
    const float span = static_cast<float>(levels[above]) - static_cast<float>(levels[below]);
    // Very large levels can round to the same float; returning here avoids a division by zero.
    if (span <= 0) {
        return seconds[below];
    }
    // With points (10, 40 s) and (20, 60 s), level 15 gives t = 0.5 and 50 seconds.
    const float t = std::clamp((static_cast<float>(levelId) - static_cast<float>(levels[below])) / span, 0.0f, 1.0f);
    return seconds[below] + t * (seconds[above] - seconds[below]);
}

void ColorRaceMedianCurve::fields(Fields& field) {
    field("levels", levels);
    field("seconds", seconds);
    field("fallbackSeconds", fallbackSeconds);
}

// A file that cannot be read gives nothing without a log entry here; a JsonError is logged first.
// The caller sees the same empty result.
std::optional<ColorRaceConfig> ColorRaceConfig::loadPackaged(std::string_view name) {
    const auto text = readFile(packageDir() / "config" / fmt::format("{}.json", name));
    if (!text) {
        return std::nullopt;
    }
    try {
        return fromJsonText<ColorRaceConfig>(*text);
    } catch (const JsonError& error) {
        logError("[ColorRace] {} could not be read: {}", name, error.what());
        return std::nullopt;
    }
}

// The pointer leads into `leagues` and lasts only until that list changes.
const ColorRaceLeagueDef* ColorRaceConfig::LeagueAt(int index) const {
    return index >= 0 && index < LeagueCount() ? &leagues[index] : nullptr;
}

const ColorRaceLeagueOverride* ColorRaceConfig::OverrideFor(std::string_view leagueId) const {
    const auto found = std::ranges::find(leagueOverrides, leagueId, &ColorRaceLeagueOverride::leagueId);
    // An empty id never matches, even if an override has an empty id too. Of several overrides for
    // one league, the first wins.
    return leagueId.empty() || found == leagueOverrides.end() ? nullptr : &*found;
}

int ColorRaceConfig::TargetStepsFor(int leagueIndex) const {
    const auto* league = LeagueAt(leagueIndex);
    if (!league) {
        return 0;
    }
    const auto* remote = OverrideFor(league->leagueId);
    // An override of 0 counts as unset here, unlike in MaxLeadFor.
    return remote && remote->targetSteps > 0 ? remote->targetSteps : league->targetSteps;
}

int ColorRaceConfig::MaxLeadFor(int leagueIndex) const {
    const int fallback = std::max(0, maxOpponentLeadSteps);
    const auto* league = LeagueAt(leagueIndex);
    if (!league) {
        return fallback;
    }
    // 0 is a real cap; only negative numbers pass the question on. With no cap set anywhere else,
    // "blue" gets the built-in 3, and an id without a built-in cap gets the general fallback.
    if (const auto* remote = OverrideFor(league->leagueId); remote && remote->maxOpponentLeadSteps >= 0) {
        return remote->maxOpponentLeadSteps;
    }
    if (league->maxOpponentLeadSteps >= 0) {
        return league->maxOpponentLeadSteps;
    }
    return builtInLeadCap(league->leagueId).value_or(fallback);
}

int ColorRaceConfig::RewardFor(int leagueIndex, int rank) const {
    const auto* league = LeagueAt(leagueIndex);
    if (!league) {
        return 0;
    }
    const auto* remote = OverrideFor(league->leagueId);
    // An override table replaces the league's whole table: {400} pays 400 for first place and
    // nothing for second.
    return remote && !remote->placementRewards.empty() ? rewardIn(remote->placementRewards, rank)
                                                       : league->RewardForRank(rank);
}

FloatRange ColorRaceConfig::StaggerRangeFor(int campaignLevel) const {
    for (const auto& band : staggerBands) {
        // The first band that reaches the level wins, so bands must ascend. By default level 500
        // waits 5 to 20 seconds and level 501 waits 15 to 60. Levels above every band use the
        // last.
        if (band.maxCampaignLevel >= campaignLevel) {
            return band.seconds;
        }
    }
    return staggerBands.empty() ? FloatRange{5, 20} : staggerBands.back().seconds;
}

FloatRange ColorRaceConfig::PaceRangeForBucket(int bucket) const {
    return bucket == PaceBucket::Fast ? paceFast : (bucket == PaceBucket::Slow ? paceSlow : paceMiddle);
}

FloatRange ColorRaceConfig::PersonalRange(int bucket) const {
    return bucket == PaceBucket::Fast ? personalFast : (bucket == PaceBucket::Slow ? personalSlow : personalMiddle);
}

int ColorRaceConfig::BucketForPace(float pace) const {
    // The borders lie midway between neighbouring ranges, by default near 0.875 and 1.2, so a pace
    // in a gap still gets a bucket.
    if (pace <= (paceFast.y + paceMiddle.x) / 2) {
        return PaceBucket::Fast;
    }
    return pace >= (paceMiddle.y + paceSlow.x) / 2 ? PaceBucket::Slow : PaceBucket::Middle;
}

UncappedRoleTuning ColorRaceConfig::UncappedRole(int role) const {
    // A list of the wrong length is ignored as a whole; in a full list, an invalid role alone
    // falls back. A role outside 0 to 3 throws std::out_of_range.
    if (uncappedRoles.size() == UncappedRoleTuning::RoleCount && uncappedRoles.at(role).Valid()) {
        return uncappedRoles[role];
    }
    return UncappedRoleTuning::Defaults().at(role);
}

ColorRaceIdentity ColorRaceConfig::identityAt(int index) const {
    return identityPool ? identityPool->At(index) : ColorRaceIdentityPool{}.At(index);
}

void ColorRaceConfig::ApplyRemoteOverrides(std::string_view json) {
    if (json.empty()) {
        return;
    }
    try {
        // Reading in place can rebuild the lists, so no pointer from LeagueAt or OverrideFor may
        // be held across this call.
        readJsonText(json, ValueRef(*this));
    } catch (const JsonError& error) {
        logWarning("[ColorRace] Remote config ignored, could not be parsed: {}", error.what());
    }
}

// A new member takes part in the JSON only once it is listed here.
void ColorRaceConfig::fields(Fields& field) {
    field("eventEnabled", eventEnabled);
    field("unlockLevel", unlockLevel);
    field("leagues", leagues);
    field("cohortSize", cohortSize);
    field("cohortSpread", cohortSpread);
    field("paceFast", paceFast);
    field("paceMiddle", paceMiddle);
    field("paceSlow", paceSlow);
    field("jitterPercent", jitterPercent);
    field("personalFast", personalFast);
    field("personalMiddle", personalMiddle);
    field("personalSlow", personalSlow);
    field("maxOpponentLeadSteps", maxOpponentLeadSteps);
    field("independentOpponentClock", independentOpponentClock);
    field("uncappedOpponents", uncappedOpponents);
    field("uncappedRoles", uncappedRoles);
    field("staggerBands", staggerBands);
    field("freeRunsPerEvent", freeRunsPerEvent);
    field("entryCost", entryCost);
    field("firstRetryRewardedVideo", firstRetryRewardedVideo);
    field("freePurpleReplays", freePurpleReplays);
    field("graceMinutes", graceMinutes);
    field("skipProgressCap", skipProgressCap);
    field("categorySize", categorySize);
    field("recentOpponentMemory", recentOpponentMemory);
    field("identityPool", identityPool);
    field("medianCurve", medianCurve);
    field("leagueOverrides", leagueOverrides);
    field("packRefreshDays", packRefreshDays);
    field("packSize", packSize);
}

}  // namespace pellow
