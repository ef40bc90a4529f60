/*
 * Implements ports that live in memory and builds a service over them. BuildRig fills in a
 * configuration where none is given, completes the first 99 levels, gathers the ports in a context
 * and lets ReloadService create the service from it. A scenario then opens the window, joins and
 * reports levels through the rig. Rig and context share the ports by pointer, so a scenario can
 * change or inspect a port under a running service, and what a port holds outlives a reload.
 */
#include "colorrace/scenarios/ColorRaceTestPorts.h"

#include <fmt/format.h>

#include <algorithm>

namespace pellow {

namespace {
using Ports = ColorRaceTestPorts;
}  // namespace

void Ports::Storage::Save(const std::string& json) {
    text = json;
    ++Saves;
}

bool Ports::Rewards::GrantCoins(int amount, const std::string& reason) {
    // A refusal leaves the balance and the list untouched, so Granted names just the grants that
    // were paid.
    if (Refusing) {
        return false;
    }
    coins += amount;
    Granted.push_back(fmt::format("{}:{}", amount, reason));
    return true;
}

bool Ports::Rewards::TrySpendCoins(int amount, const std::string& reason) {
    // The whole balance may be spent: with 500 coins a price of 500 leaves 0, while 501 is refused
    // and not noted.
    if (coins < amount) {
        return false;
    }
    coins -= amount;
    Spent.push_back(fmt::format("{}:{}", amount, reason));
    return true;
}

float Ports::LevelData::MedianSeconds(int levelId) const {
    return MedianSecondsFor ? MedianSecondsFor(levelId) : FlatMedianSeconds;
}

int Ports::LevelData::NextUncompletedLevel(int fromLevelId) const {
    // Ids below 1 start at level 1, and LastLevel itself is included. With 1 to 99 completed the
    // answer is 100; the -1 at the end is what HasUncompletedLevels reads as none left.
    for (int level = std::max(fromLevelId, 1); level <= LastLevel; ++level) {
        if (!IsCompleted(level)) {
            return level;
        }
    }
    return -1;
}

void Ports::LevelData::CompleteThrough(int levelId) {
    for (int level = 1; level <= levelId; ++level) {
        MarkCompleted(level);
    }
}

std::shared_ptr<const ColorRaceOpponentPack> Ports::Packs::Load(int category) {
    return byCategory.contains(category) ? byCategory.at(category) : nullptr;
}

std::string Ports::Packs::Describe(int category) {
    const auto pack = Load(category);
    return pack ? fmt::format("category {}: {}", category, pack->Count())
                : fmt::format("category {}: nothing", category);
}

void Ports::Packs::Set(int category, ColorRaceOpponentPack pack) {
    // Puts a new pack in place instead of changing the old one, so whoever still holds the earlier
    // pointer sees no change.
    byCategory[category] = std::make_shared<ColorRaceOpponentPack>(std::move(pack));
}

void Ports::Analytics::Log(const std::string& eventName, const ColorRaceParameters& parameters) {
    // Both lists must grow together, because LastOf pairs a name with its parameters by position.
    Names.push_back(eventName);
    Parameters.push_back(parameters);
}

int Ports::Analytics::CountOf(const std::string& eventName) const {
    return static_cast<int>(std::ranges::count(Names, eventName));
}

ColorRaceParameters Ports::Analytics::LastOf(const std::string& eventName) const {
    const auto found = std::find(Names.rbegin(), Names.rend(), eventName);
    // The search runs from the back, and its distance from the end picks the entry in the other
    // list. If the second of three events matches, the distance is 1, and Parameters.rbegin()[1]
    // is also the second.
    return found == Names.rend() ? ColorRaceParameters{} : Parameters.rbegin()[found - Names.rbegin()];
}

void Ports::Rig::openEvent(const std::string& eventId, double days) {
    // Both ends follow the rig's clock and are kept in the rig, so that the same window can be
    // handed to a reloaded service.
    WindowStart = clock->now - 1h;
    WindowEnd = clock->now.addDays(days);
    service->SetEventWindow({eventId, WindowStart, WindowEnd});
}

JoinResult Ports::Rig::OpenEventAndJoin(const std::string& eventId, double days) {
    openEvent(eventId, days);
    service->SetPlayerIdentity(0);
    return service->TryJoinRun();
}

StepDecision Ports::Rig::PlayNextLevel(int playMs, CompletionKind kind) {
    // The search starts from level 1 each time, so a new rig plays 100, then 101. The level is
    // marked after the report, which means the service still sees it as unsolved while it decides.
    const int level = levels->NextUncompletedLevel(1);
    const StepDecision decision = service->ReportLevelCompleted(level, kind, playMs, 0);
    levels->MarkCompleted(level);
    return decision;
}

std::shared_ptr<ColorRaceConfig> Ports::BuildConfig(int blueTarget, int greenTarget, int purpleTarget) const {
    ColorRaceIdentityPool pool;
    for (int i = 0; i < 8; ++i) {
        pool.identities.push_back({fmt::format("Racer {}", i), fmt::format("avatar_0{}", i)});
    }
    // The scenarios count on these numbers, so they are spelt out even where they are the defaults.
    return std::make_shared<ColorRaceConfig>(ColorRaceConfig{
        .unlockLevel = 25,
        .leagues = {BuildLeague("blue", "Blue League", blueTarget, {300, 100, 50}),
                    BuildLeague("green", "Green League", greenTarget, {500, 300, 200}),
                    BuildLeague("purple", "Purple League", purpleTarget, {1000, 500, 300})},
        .cohortSize = 5,
        .cohortSpread = {1, 2, 1},
        .jitterPercent = 0.15f,
        .maxOpponentLeadSteps = 2,
        .independentOpponentClock = IndependentClockFixtures,
        .uncappedOpponents = false,
        .freeRunsPerEvent = 1,
        .entryCost = 500,
        .graceMinutes = 30,
        .skipProgressCap = 0,
        .categorySize = 500,
        .recentOpponentMemory = 30,
        .identityPool = pool,
        .packRefreshDays = 3,
        .packSize = 60,
    });
}

ColorRaceLeagueDef Ports::BuildLeague(std::string id, std::string name, int target, std::vector<int> rewards) {
    return {.leagueId = std::move(id),
            .displayName = std::move(name),
            .targetSteps = target,
            .placementRewards = std::move(rewards)};
}

Ports::Rig Ports::BuildRig(std::shared_ptr<ColorRaceConfig> config, std::shared_ptr<IOpponentProvider> opponents,
                           bool withPacks) const {
    Rig rig;
    // BuildConfig is called on this object, so IndependentClockFixtures reaches rigs that are
    // built without a configuration of their own.
    rig.config = config ? std::move(config) : BuildConfig();
    // Makes 100 the first level to be played, in line with the profile's campaign level.
    rig.levels->CompleteThrough(99);
    rig.context = std::make_shared<ColorRaceContext>(ColorRaceContext{
        .Clock = rig.clock,
        .Storage = rig.storage,
        .Rewards = rig.rewards,
        .Profile = rig.profile,
        .Analytics = rig.analytics,
        .LevelData = rig.levels,
        .Config = rig.config,
        .Opponents = std::move(opponents),
        .Recordings = rig.recordings,
        .OpponentPacks = withPacks ? rig.packs : nullptr,
    });
    // Comes last, because the service is created from the context filled in above.
    rig.ReloadService();
    return rig;
}

ColorRaceOpponentPack Ports::BuildPack(int category, int perBucket, std::string version) {
    // Stamped from the machine's clock, not from a rig's, which stands still until it is moved.
    ColorRaceOpponentPack pack{std::move(version), ColorRaceRules::unixMs(DateTime::utcNow().ticks()), category};
    constexpr float Paces[] = {0.75f, 1.0f, 1.4f};
    for (int bucket = 0; bucket < std::ssize(Paces); ++bucket) {
        // The bucket is part of the id, which keeps ids unique within a pack: category 1 with 3
        // per bucket gives nine recordings, rec_1_0_0 to rec_1_2_2.
        for (int i = 0; i < perBucket; ++i) {
            pack.opponents.push_back({.sourceUserId = fmt::format("rec_{}_{}_{}", category, bucket, i),
                                      .paceBucket = bucket,
                                      .avgPace = Paces[bucket],
                                      .paces = std::vector(3, Paces[bucket])});
        }
    }
    return pack;
}

}  // namespace pellow
