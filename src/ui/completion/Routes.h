#pragma once

// Where the completion screens lead. By the time one opens, the game state holds the level that comes next.
namespace pellow::completion {

/// Whether the play mode has a level after the one just solved.
bool hasNextLevel();
/// Whether the level is of a designed pack, a friend's or the player's own.
bool isPlayingPack();

/// The screens agree on how to leave designed levels and tournaments, but not on the other play modes.
enum class ExitRoutes {
    /// The campaign always goes Home, and a challenge's menu is reached as if from there.
    ByWayOfHome,
    /// Every mode with a level left goes to its level list.
    ToLevelList,
};

/// Leaves for the menu of the play mode. An unknown mode goes nowhere.
void exitFromGameScreen(ExitRoutes routes, bool isAbandoned = false);
void goHome();

/// Goes on in the campaign: Home if a ColorRace result waits there, else to the next level, or to the level list after
/// the last one. Answers false, having done nothing, in a test play, and in any other play mode unless a ColorRace
/// result has taken the player Home.
bool continueCampaign();
/// Starts the next level of a challenge, a pack or a tournament in the scene that suits it, or leaves for the play
/// mode's list when the store has it no more.
void loadNextLevelOfSet();
/// Next on the screens that pay nothing: the same, in every play mode that has a level to go on to.
void playNextLevel();

}  // namespace pellow::completion
