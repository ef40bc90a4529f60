#pragma once

#include <string>

#include "base/Callback.h"

// The ways out of a level.
namespace pellow {

/// Hops to a scene that is told it was reached from the Game scene. "Game" starts the level that the game state holds
/// from the start, by `startLevel`, or goes Home when the store has it no more.
void leaveGameFor(std::string scene);

/// Goes on to where the current play mode leads: its next level or list while a level is left, else its menu.
void exitFromGameScreen(bool isAbandoned);

/// Asks whether to quit the daily challenge. Closing the question counts as no.
void askToQuitChallenge(std::string title, const Callback<bool>& onAbandonYes, const Callback<bool>& onAbandonNo);
/// Marks the daily challenge being played as given up, if its row exists.
void abandonChallenge();

}  // namespace pellow
