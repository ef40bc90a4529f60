#pragma once

#include <string>

#include "model/records/Profile.h"

namespace pellow {

// What the operations of the economy share.

/// A fresh copy of the stored profile, without the unsaved edits of the one in Globals. Throws when there is none.
UserProfilePtr storedProfile();
/// Never leaves the coins below 0. The caller saves the profile.
void spendCoins(UserProfile& profile, int cost);
/// Sends the attribution event with the current level as a value, and again with the level in its name.
void reportPowerupUse(const std::string& event);

}  // namespace pellow
