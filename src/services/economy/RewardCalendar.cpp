/*
 * Works out the state of each day in the reward calendar and claims a day's coins. A claim is
 * stored through AppManager in one transaction and then noted in the preferences, as a list of
 * claimed days for that month. Both records are consulted, so a day found in either counts as
 * claimed.
 */
#include "services/economy/RewardCalendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/economy/Wallet.h"

namespace pellow::RewardCalendar {
namespace {

std::string claimedDaysKey(int year, int month) {
    return fmt::format("DRClaimedDays_{}_{}", year, month);
}

bool isInMonthOf(const DailyRewardDef& reward, DateTime date) {
    return reward.year == date.year() && reward.monthNo == date.month();
}

}  // namespace

// Parts that are not numbers are skipped and repeats merge: "3,1,x,3" gives 1 and 3.
std::set<int> claimedDays(int year, int month) {
    std::set<int> days;
    for (const std::string& part : split(prefs().getString(claimedDaysKey(year, month)), ",")) {
        if (const auto day = parseInt(part)) {
            days.insert(*day);
        }
    }
    return days;
}

void PadListRewardToMonthLength(std::vector<DailyRewardDef>& rows) {
    if (rows.empty()) {
        return;
    }
    // Copied, not referenced, because push_back below may move the rows. The new row's order is
    // count + 1, so 30 rows in a month of 31 days gain one row with order 31.
    const DailyRewardDef first = rows.front();
    for (int count = static_cast<int>(rows.size()); count < DateTime::daysInMonth(first.year, first.monthNo); ++count) {
        const DailyRewardDef picked = rows[gameRandom().range(0, count)];
        rows.push_back({.monthNo = first.monthNo,
                        .monthText = first.monthText,
                        .year = first.year,
                        .itemOrder = count + 1,
                        .itemQty = picked.itemQty,
                        .itemDesc = picked.itemDesc,
                        .confMsg = picked.confMsg,
                        .availedDt = ""});
    }
}

RewardState stateOf(const DailyRewardDef& reward, const std::set<int>& claimedDaysOfItsMonth) {
    using enum RewardState;
    const DateTime today = DateTime::now();
    if (!isInMonthOf(reward, today)) {
        if (reward.isAvailed > 0) {
            return Claimed;
        }
        // Outside the current month the row's own flags decide: positive is unlocked, 0 locked,
        // negative expired.
        return reward.isActive > 0 ? Unlocked : reward.isActive == 0 ? Locked : Expired;
    }
    // Within this month the calendar decides. On the 10th, day 11 is locked, day 10 is unlocked
    // until claimed, and an unclaimed day 9 is expired.
    if (reward.itemOrder > today.day()) {
        return Locked;
    }
    if (reward.isAvailed > 0 || claimedDaysOfItsMonth.contains(reward.itemOrder)) {
        return Claimed;
    }
    return reward.itemOrder == today.day() ? Unlocked : Expired;
}

// Wider than the Unlocked state: a missed day of this month, which stateOf calls Expired, can
// still be claimed.
bool IsRewardClaimable(const DailyRewardDef& reward) {
    const DateTime today = DateTime::now();
    const bool isDue = isInMonthOf(reward, today) && reward.itemOrder >= 1 && reward.itemOrder <= today.day();
    return isDue && reward.isAvailed <= 0 && !claimedDays(reward.year, reward.monthNo).contains(reward.itemOrder);
}

std::optional<int> claim(DailyRewardDef& reward, int multiplier) {
    if (!IsRewardClaimable(reward)) {
        return std::nullopt;
    }
    // Multiplied in 64 bits so that the range test sees the true product. A multiplier below 1
    // counts as 1; 125 coins doubled make 250. The exception leaves before anything has changed.
    const std::int64_t product = std::int64_t{reward.itemQty} * std::max(multiplier, 1);
    if (!std::in_range<int>(product)) {
        throw std::overflow_error("The daily reward is too large to pay");
    }
    const int amount = static_cast<int>(product);
    // One step, so that a day is never marked as claimed without its coins. A day that could not be stored stays
    // to be claimed, and the profile as it was.
    const DailyRewardDef unclaimed = reward;
    try {
        storeTogether([&] {
            // A day before today counts as missed, which keeps it from replacing the last claim in
            // the profile.
            AppManager::instance().AvailDailyReward(reward, reward.itemOrder < DateTime::now().day());
            // The multiplied amount travels in a separate record, so `reward` keeps its plain
            // quantity.
            AppManager::instance().GiveDailyReward({.itemOrder = reward.itemOrder, .itemQty = amount});
        });
    } catch (const std::exception& error) {
        logError("The daily reward could not be stored: {}", error.what());
        // storeTogether restores the profile, but not this row, which AvailDailyReward has already
        // marked.
        reward = unclaimed;
        return std::nullopt;
    }

    // Reached only after the transaction has succeeded, so a refused claim leaves no mark in the
    // preferences.
    auto days = claimedDays(reward.year, reward.monthNo);
    days.insert(reward.itemOrder);
    prefs().setString(claimedDaysKey(reward.year, reward.monthNo), fmt::format("{}", fmt::join(days, ",")));
    prefs().setString("RewardedCoinsQuantity", std::to_string(amount));
    prefs().save();
    return amount;
}

void startCountdown(TimeSpan left) {
    globals().TimeToNextDailyReward = left;
}

// Takes off one second per call, whatever time has really passed, so the caller must keep the
// pace.
TimeSpan countDown() {
    return globals().TimeToNextDailyReward -= std::chrono::seconds(1);
}

}  // namespace pellow::RewardCalendar
