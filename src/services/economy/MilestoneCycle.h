#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pellow {

/// The chests above the daily-reward calendar. Each pays once a month and player, after enough days have been claimed.
class MilestoneCycle {
public:
    struct Milestone {
        int days = 0;
        int coins = 0;
    };

    /// Tells whether this is another month or player than before. Until it is called, no chest can be claimed.
    bool ConfigureCycle(int year, int month, int claimedDailyRewards, const std::string& userId);
    /// The configured month and player are still the device's.
    bool IsCurrentCycle() const;
    std::string ClaimKey(int index) const;
    bool isClaimed(int index) const;
    /// The chest's coins, if it can be claimed now.
    std::optional<int> TryGetClaimableReward(int index) const;
    /// Does nothing to a chest that cannot be claimed.
    void MarkClaimed(int index) const;
    /// Pays the chest and marks it. Answers the coins paid, or nothing when it cannot be claimed. Throws when the saved
    /// game refuses the coins, which leaves the chest and the profile as they were.
    std::optional<int> claim(int index) const;

    std::vector<Milestone> milestones{{7, 150}, {14, 300}, {21, 450}, {28, 750}};

private:
    bool isCurrentChest(int index) const;

    bool cycleReady_ = false;
    int cycleYear_ = 0;
    int cycleMonth_ = 0;
    int dailyClaims_ = 0;
    std::string cycleUserId_;
};

}  // namespace pellow
