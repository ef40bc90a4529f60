#pragma once

#include <optional>

#include "services/levels/LevelStart.h"

// Where the completion screens lead. Each is given the level that comes next, as the level's end answered it.
namespace pellow::completion {

/// Whether the level is of a designed pack, a friend's or the player's own.
bool isPlayingPack();

/// The screens agree on how to leave designed levels and tournaments, but not on the other play modes.
enum class ExitRoutes {
    /// The campaign always goes Home, and a challenge's menu is reached as if from there.
    ByWayOfHome,
    /// Every mode with a level left goes to its level list.
    ToLevelList,
};

/// Leaves for the menu of the play mode, which may depend on whether the set has a level left. An unknown mode goes
/// nowhere.
void exitFromGameScreen(ExitRoutes routes, bool hasNext, bool isAbandoned = false);
void goHome();

/// Goes on in the campaign: Home if a ColorRace result waits there, else to `next`, or to the level list after the
/// last one. Answers false, having done nothing, in a test play, and in any other play mode unless a ColorRace result
/// has taken the player Home.
bool continueCampaign(const std::optional<LevelChoice>& next);
/// Starts `next`, the next level of a challenge, a pack or a tournament, in the scene that suits it, or leaves for the
/// play mode's list when the store has it no more.
void loadNextLevelOfSet(LevelChoice next);
/// Next on the screens that pay nothing: the same, in every play mode that has a level to go on to.
void playNextLevel(const std::optional<LevelChoice>& next);

}  // namespace pellow::completion
