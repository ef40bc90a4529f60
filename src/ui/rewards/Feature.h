#pragma once

namespace pellow {

class ScreenRegistry;

/// The shop, the daily rewards, the achievements and the card gallery. The setting "ui.olderDailyReward" puts the
/// panel of DailyRewardManager in place of the calendar.
void addRewardScreens(ScreenRegistry& registry);

}  // namespace pellow
