/*
 * Decides which milestone chests can be claimed, and pays them. ConfigureCycle sets the month, the
 * player and the number of daily claims that the other methods test against, so it must run first.
 * A paid chest is remembered as a preference whose key names the player, year, month and days
 * needed, which gives a new month fresh chests.
 */
#include "services/economy/MilestoneCycle.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/economy/Wallet.h"

namespace pellow {
namespace {

constexpr int Claimed = 1;

}  // namespace

bool MilestoneCycle::ConfigureCycle(int year, int month, int claimedDailyRewards, const std::string& userId) {
    const bool isSame = cycleReady_ && year == cycleYear_ && month == cycleMonth_ && userId == cycleUserId_;
    cycleReady_ = true;
    cycleYear_ = year;
    cycleMonth_ = month;
    // Updated even when the cycle is the same, so a repeated call brings in new claims. The answer
    // compares only month and player.
    dailyClaims_ = std::max(claimedDailyRewards, 0);
    cycleUserId_ = userId;
    return !isSame;
}

bool MilestoneCycle::IsCurrentCycle() const {
    const DateTime today = DateTime::now();
    const auto& profile = globals().userProfile;
    return cycleReady_ && cycleYear_ == today.year() && cycleMonth_ == today.month() && profile &&
           profile->userId == cycleUserId_;
}

// Built from the chest's days, not its index, so reordering the chests keeps their marks, while
// changing a chest's days gives it a new one.
std::string MilestoneCycle::ClaimKey(int index) const {
    return fmt::format("DRMilestone_{}_{}_{}_{}", cycleUserId_, cycleYear_, cycleMonth_, milestones.at(index).days);
}

bool MilestoneCycle::isCurrentChest(int index) const {
    return index >= 0 && index < std::ssize(milestones) && IsCurrentCycle();
}

bool MilestoneCycle::isClaimed(int index) const {
    return isCurrentChest(index) && prefs().getInt(ClaimKey(index)) == Claimed;
}

std::optional<int> MilestoneCycle::TryGetClaimableReward(int index) const {
    // The chest test comes first because it guards the unchecked index after it. Six daily claims
    // do not open the 7-day chest; seven do.
    if (!isCurrentChest(index) || dailyClaims_ < milestones[index].days || isClaimed(index)) {
        return std::nullopt;
    }
    return std::max(milestones[index].coins, 0);
}

void MilestoneCycle::MarkClaimed(int index) const {
    if (TryGetClaimableReward(index)) {
        prefs().setInt(ClaimKey(index), Claimed);
        prefs().save();
    }
}

std::optional<int> MilestoneCycle::claim(int index) const {
    const auto coins = TryGetClaimableReward(index);
    if (coins) {
        // Marked only once the coins are stored, so that a save that is refused leaves the chest to be claimed.
        storeTogether(
            [&] { AppManager::instance().editProfile([&](UserProfile& profile) { addCoins(profile, *coins); }); });
        MarkClaimed(index);
    }
    return coins;
}

}  // namespace pellow
