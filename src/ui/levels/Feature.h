#pragma once

namespace pellow {

class ScreenRegistry;

/// The two level browsers, and the small scenes "FriendChallenges" and "LevelPacks".
void addLevelsScreens(ScreenRegistry& registry);

}  // namespace pellow
