#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace pellow {

class Fields;

/// The numbers from `x` up to `y`.
struct FloatRange {
    float x = 0;
    float y = 0;

    bool contains(float value) const { return value >= x && value <= y; }
    void fields(Fields& field);
};

/// A colour that can be a field of a record.
struct AuthoredColor : Color {
    constexpr AuthoredColor(Color color = Color::Clear) : Color(color) {}

    void fields(Fields& field);
};

/// One league: how many new levels finish it, what it pays and how it looks.
struct ColorRaceLeagueDef {
    std::string leagueId = "blue";
    std::string displayName = "Blue League";
    int targetSteps = 7;
    /// Below 0 when the league sets no cap of its own.
    int maxOpponentLeadSteps = -1;
    /// Coins for the first, second and third place.
    std::vector<int> placementRewards = {300, 100, 50};
    AuthoredColor accentColor = Color::hex(0x00FFFF);
    // Names of pictures; empty for none. A chest has two, ending in "_closed" and "_open".
    std::string chestSprite;
    std::string bannerSprite;
    std::string ownRankBoardSprite;
    std::string ownRankStepSprite;
    std::string ownLevelBarSprite;

    int RewardForRank(int rank) const;
    void fields(Fields& field);
};

/// A remote change to one league. A number left at -1 and an empty table keep the league's own value.
struct ColorRaceLeagueOverride {
    std::string leagueId;
    int targetSteps = -1;
    int maxOpponentLeadSteps = -1;
    std::vector<int> placementRewards;

    void fields(Fields& field);
};

/// The pacing of one role of uncapped opponents. Every list holds pairs of a low and a high value.
struct UncappedRoleTuning {
    static constexpr int RoleCount = 4;

    std::vector<float> pace;
    std::vector<float> firstDelaySeconds;
    /// The waiting time to spread over a race: one pair for each of the three leagues.
    std::vector<float> extraMinutes;

    /// The four built-in roles, fastest first.
    static std::vector<UncappedRoleTuning> Defaults();
    static UncappedRoleTuning Make(float paceLow, float paceHigh, float delayLow, float delayHigh,
                                   std::vector<float> extraMinutes);

    /// Every pair is a positive, finite range, and every waiting time outlasts the longest first delay.
    bool Valid() const;
    FloatRange paceRange() const { return {pace.at(0), pace.at(1)}; }
    void fields(Fields& field);
};

/// How long an opponent hesitates after the lead cap held it, up to a campaign level.
struct StaggerBand {
    int maxCampaignLevel = 0;
    FloatRange seconds;

    void fields(Fields& field);
};

/// What a racer is shown as. Nobody races under their own name.
struct ColorRaceIdentity {
    std::string displayName;
    std::string avatarId;
    AuthoredColor accentColor;

    void fields(Fields& field);
};

struct ColorRaceIdentityPool {
    std::vector<ColorRaceIdentity> identities;

    int Count() const { return static_cast<int>(identities.size()); }
    /// Wraps around in both directions. An empty pool answers a nameless "Racer".
    ColorRaceIdentity At(int index) const;
    void SetIdentities(std::vector<ColorRaceIdentity> replacement) { identities = std::move(replacement); }
    void fields(Fields& field);
};

/// How long the median player needs for each campaign level, as points joined by straight lines.
struct ColorRaceMedianCurve {
    /// Ascending.
    std::vector<int> levels;
    std::vector<float> seconds;
    float fallbackSeconds = 60;

    int Count() const;
    int FirstLevel() const;
    int LastLevel() const;
    float Evaluate(int levelId) const;
    void fields(Fields& field);
};

/// The tuning of the event. It may change between two calls of the service, so nothing keeps a copy of it, nor a
/// pointer into it.
struct ColorRaceConfig {
    bool eventEnabled = true;
    int unlockLevel = 25;
    /// In the order of promotion.
    std::vector<ColorRaceLeagueDef> leagues;
    /// The racers of one race, the player included.
    int cohortSize = 5;
    /// How many simulated opponents are fast, middle and slow.
    std::vector<int> cohortSpread = {1, 2, 1};
    // A pace is a multiple of the median player's time.
    FloatRange paceFast{0.65f, 0.85f};
    FloatRange paceMiddle{0.9f, 1.15f};
    FloatRange paceSlow{1.25f, 1.6f};
    float jitterPercent = 0.15f;
    // Multiples of the player's own pace, once that is known.
    FloatRange personalFast{0.85f, 0.95f};
    FloatRange personalMiddle{0.96f, 1.08f};
    FloatRange personalSlow{1.15f, 1.3f};
    int maxOpponentLeadSteps = 2;
    bool independentOpponentClock = true;
    /// Holds over `independentOpponentClock`.
    bool uncappedOpponents = true;
    std::vector<UncappedRoleTuning> uncappedRoles = UncappedRoleTuning::Defaults();
    std::vector<StaggerBand> staggerBands = {
        {500, {5, 20}}, {1000, {15, 60}}, {std::numeric_limits<int>::max(), {60, 180}}};
    int freeRunsPerEvent = 1;
    int entryCost = 500;
    bool firstRetryRewardedVideo = true;
    bool freePurpleReplays = true;
    /// How long a running attempt outlives the window.
    int graceMinutes = 30;
    /// How many skipped levels of an attempt still count as steps.
    int skipProgressCap = 0;
    /// The campaign levels that share one pack of recorded opponents.
    int categorySize = 500;
    int recentOpponentMemory = 30;
    std::optional<ColorRaceIdentityPool> identityPool;
    std::optional<ColorRaceMedianCurve> medianCurve;
    std::vector<ColorRaceLeagueOverride> leagueOverrides;
    int packRefreshDays = 3;
    int packSize = 60;

    /// The packaged configuration of that name; nothing when it is missing or unreadable.
    static std::optional<ColorRaceConfig> loadPackaged(std::string_view name = "ColorRaceConfig");

    int LeagueCount() const { return static_cast<int>(leagues.size()); }
    const ColorRaceLeagueDef* LeagueAt(int index) const;
    int OpponentCount() const { return cohortSize > 1 ? cohortSize - 1 : 0; }
    const ColorRaceLeagueOverride* OverrideFor(std::string_view leagueId) const;
    int TargetStepsFor(int leagueIndex) const;
    int MaxLeadFor(int leagueIndex) const;
    int RewardFor(int leagueIndex, int rank) const;
    FloatRange StaggerRangeFor(int campaignLevel) const;
    FloatRange PaceRangeForBucket(int bucket) const;
    FloatRange PersonalRange(int bucket) const;
    int BucketForPace(float pace) const;
    /// The configured tuning of role 0 to 3 where it is valid, else the built-in one.
    UncappedRoleTuning UncappedRole(int role) const;
    /// Like the pool's `At`; no pool counts as an empty one.
    ColorRaceIdentity identityAt(int index) const;

    /// Overwrites every field that the JSON object names. The remote tuning writes through this what it accepts.
    void ApplyRemoteOverrides(std::string_view json);
    void fields(Fields& field);
};

}  // namespace pellow
