#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/records/Profile.h"

namespace pellow {

// What the operations of the economy share.

/// A fresh copy of the stored profile, without the unsaved edits of the one in Globals. Throws when there is none.
UserProfilePtr storedProfile();
/// Amounts come from the configuration, so the sum is kept between 0 and the largest int. The caller saves the profile.
void addCoins(UserProfile& profile, std::int64_t amount);
/// Never leaves the coins below 0. The caller saves the profile.
void spendCoins(UserProfile& profile, int cost);
/// A price that may leave the coins below 0, as a skip's may once its caller has checked the balance. The coins stay
/// within an int, and a price below 0, which comes of a damaged table, is refused. Answers whether it was charged.
bool overdrawCoins(UserProfile& profile, int cost);
/// Whether an amount that a table or the configuration gives lies between 0 and `most`. One that does not comes of a
/// damaged or edited file: it is logged as refused, and neither paid nor charged.
bool isWithinBounds(std::int64_t amount, std::string_view what, std::int64_t most);
/// Stores all that `changes` writes, the profile's edits among it, or none of it. When the saved game refuses a part,
/// what is stored, the profile in Globals and the hints' statistics are left as they were, and the error is thrown.
void storeTogether(const std::function<void()>& changes);
/// Sends the attribution event with the current level as a value, and again with the level in its name.
void reportPowerupUse(const std::string& event);

}  // namespace pellow
