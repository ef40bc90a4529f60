#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "colorrace/ColorRaceService.h"
#include "colorrace/opponents/ColorRaceOpponentPack.h"

namespace pellow {

/// A world in memory for the event to run in. Each port notes what was done to it, and none touches the game.
class ColorRaceTestPorts {
public:
    struct Clock final : IColorRaceClock {
        DateTime now{2026, 1, 1, 12, 0, 0, DateKind::Utc};

        DateTime UtcNow() override { return now; }
        void Advance(TimeSpan by) { now = now + by; }
    };

    struct Storage final : IColorRaceStorage {
        std::string text;
        int Saves = 0;

        std::string Load() override { return text; }
        void Save(const std::string& json) override;
        void Clear() override { text.clear(); }
    };

    struct Rewards final : IColorRaceRewardSink {
        int coins;
        // Each entry is "amount:reason".
        std::vector<std::string> Granted;
        std::vector<std::string> Spent;
        int StoreOpened = 0;
        /// Grants are refused, as by a saved game that cannot be written.
        bool Refusing = false;

        explicit Rewards(int startingCoins) : coins(startingCoins) {}
        int Coins() const override { return coins; }
        bool GrantCoins(int amount, const std::string& reason) override;
        bool TrySpendCoins(int amount, const std::string& reason) override;
        void OpenStore() override { ++StoreOpened; }
    };

    struct Profile final : IColorRaceProfile {
        std::string userId = "test_user";
        std::string displayName = "Tester";
        std::string avatarId = "avatar_00";
        bool isHidden = false;
        int campaignLevel = 100;

        std::string UserId() const override { return userId; }
        std::string DisplayName() const override { return displayName; }
        std::string AvatarId() const override { return avatarId; }
        bool IsHidden() const override { return isHidden; }
        int CampaignLevel() const override { return campaignLevel; }
    };

    struct LevelData final : IColorRaceLevelData {
        std::set<int> completed;
        float FlatMedianSeconds = 60;
        /// Holds over the flat median where it is set.
        std::function<float(int)> MedianSecondsFor;
        int LastLevel = 2000;

        float MedianSeconds(int levelId) const override;
        bool IsCompleted(int levelId) const override { return completed.contains(levelId); }
        int NextUncompletedLevel(int fromLevelId) const override;
        bool HasUncompletedLevels() const override { return NextUncompletedLevel(1) > 0; }
        void MarkCompleted(int levelId) { completed.insert(levelId); }
        void CompleteThrough(int levelId);
    };

    struct Recordings final : IColorRaceRecordingSink {
        std::vector<ColorRaceRecording> Submitted;

        void Submit(const ColorRaceRecording& recording) override { Submitted.push_back(recording); }
        int Count() const { return static_cast<int>(Submitted.size()); }
        ColorRaceRecording Last() const { return Submitted.empty() ? ColorRaceRecording{} : Submitted.back(); }
    };

    struct Packs final : IColorRaceOpponentPackSource, IColorRaceDebugPackSource {
        std::map<int, std::shared_ptr<const ColorRaceOpponentPack>> byCategory;
        std::vector<int> RefreshesRequested;

        std::shared_ptr<const ColorRaceOpponentPack> Load(int category) override;
        void RequestRefresh(int category, int) override { RefreshesRequested.push_back(category); }
        void ClearCache(int category) override { byCategory.erase(category); }
        std::string Describe(int category) override;
        void Set(int category, ColorRaceOpponentPack pack);
    };

    struct Analytics final : IColorRaceAnalytics {
        std::vector<std::string> Names;
        std::vector<ColorRaceParameters> Parameters;

        void Log(const std::string& eventName, const ColorRaceParameters& parameters) override;
        int CountOf(const std::string& eventName) const;
        /// Empty when there has been no such event.
        ColorRaceParameters LastOf(const std::string& eventName) const;
    };

    /// The ports, and a service of their own over them. Time passes only when the clock is moved.
    struct Rig {
        std::shared_ptr<Clock> clock = std::make_shared<Clock>();
        std::shared_ptr<Storage> storage = std::make_shared<Storage>();
        std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>(10'000);
        std::shared_ptr<Profile> profile = std::make_shared<Profile>();
        std::shared_ptr<LevelData> levels = std::make_shared<LevelData>();
        std::shared_ptr<Recordings> recordings = std::make_shared<Recordings>();
        std::shared_ptr<Packs> packs = std::make_shared<Packs>();
        std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
        std::shared_ptr<ColorRaceConfig> config;
        std::shared_ptr<ColorRaceContext> context;
        std::unique_ptr<ColorRaceService> service;
        DateTime WindowStart;
        DateTime WindowEnd;

        ColorRaceService* operator->() const { return service.get(); }
        ColorRaceState& state() const { return service->DebugState(); }

        /// Restarts as the game does: the new service knows only what is stored, and has no window yet.
        void ReloadService() { service = ColorRaceService::DebugCreate(context); }
        /// Opens a window that began an hour ago.
        void openEvent(const std::string& eventId = "test_event", double days = 7);
        JoinResult OpenEventAndJoin(const std::string& eventId = "test_event", double days = 7);
        /// Reports the next unsolved level, then marks it as completed.
        StepDecision PlayNextLevel(int playMs, CompletionKind kind = CompletionKind::Normal);
    };

    /// Switches the independent opponent clock on in every configuration that is built.
    bool IndependentClockFixtures = false;

    /// Three leagues and eight identities, with capped opponents.
    std::shared_ptr<ColorRaceConfig> BuildConfig(int blueTarget = 3, int greenTarget = 4, int purpleTarget = 5) const;
    static ColorRaceLeagueDef BuildLeague(std::string id, std::string name, int target, std::vector<int> rewards);
    /// A player with 10,000 coins whose next level is 100, and no event yet.
    Rig BuildRig(std::shared_ptr<ColorRaceConfig> config = nullptr,
                 std::shared_ptr<IOpponentProvider> opponents = nullptr, bool withPacks = false) const;
    /// A fresh pack with `perBucket` recordings at each of the paces 0.75, 1 and 1.4.
    static ColorRaceOpponentPack BuildPack(int category, int perBucket, std::string version);
};

}  // namespace pellow
