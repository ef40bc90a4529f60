#pragma once

#include <optional>
#include <set>
#include <vector>

#include "base/DateTime.h"

namespace pellow {

struct DailyRewardDef;

/// How a day of the calendar stands. `Expired` is a missed day.
enum class RewardState { Locked, Unlocked, Claimed, Expired };

}  // namespace pellow

/// The rules of the daily-reward calendar, on which a row's position is its day of the month. The device's date
/// decides.
namespace pellow::RewardCalendar {

/// The days of a month that were claimed on this device. A 31st has no row, so only this knows of its claim.
std::set<int> claimedDays(int year, int month);
/// Appends rows until the month of the first row is full. Each has the id 0 and the quantity of a row picked at random.
void PadListRewardToMonthLength(std::vector<DailyRewardDef>& rows);
/// A row of this month stands by today's date; one of another month by its own flags.
RewardState stateOf(const DailyRewardDef& reward, const std::set<int>& claimedDaysOfItsMonth);
/// The row is today's or a missed day's of this month, and has not been claimed.
bool IsRewardClaimable(const DailyRewardDef& reward);
/// Claims the row, pays its quantity times `multiplier` and records the day. Answers the coins paid, or nothing when
/// the row cannot be claimed or the saved game refused the claim, which leaves the row and the profile as they were.
/// Throws std::overflow_error for an amount beyond an int.
std::optional<int> claim(DailyRewardDef& reward, int multiplier);

/// The countdown to the next day's reward that Home and the reward screens show. It keeps its name in Globals,
/// `TimeToNextDailyReward`, where they read it, and this is its one writer. Starts it again at `left`.
void startCountdown(TimeSpan left);
/// Takes a second off the countdown, and answers what is left.
TimeSpan countDown();

}  // namespace pellow::RewardCalendar
