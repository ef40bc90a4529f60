#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"

namespace pellow::platform {

/// The "DailyChallenge" document with an id such as "w10", for the week of that number nearest to `now`; null for any
/// other id. Each of its seven days has three levels of rising difficulty, the same for every player.
Json challengeWeek(const std::string& id, DateTime now);

}  // namespace pellow::platform
