#pragma once

namespace pellow {

class ScreenRegistry;

/// The scene "DailyChallenges", with the week's list and a day's leaderboard.
void addDailyScreens(ScreenRegistry& registry);

}  // namespace pellow
