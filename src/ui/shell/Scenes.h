#pragma once

#include <string>

#include "model/Codes.h"

namespace pellow {

/// The numbers of the two scenes that are only ever loaded by name.
namespace GameScenes {
inline constexpr int LevelsEnhancedScroller = 10;
inline constexpr int FriendChallenges = 11;
}  // namespace GameScenes

/// Changes to the scene of this name by way of the "Empty" scene, which shows the theme's background for a moment.
/// It sets `Globals::nextScene`; the targets are the caller's to set, and `Navigation::hopTo` also takes the scene that
/// the player comes from.
void hopToScene(std::string name);

}  // namespace pellow
