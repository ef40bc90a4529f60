#pragma once

namespace pellow {

class ScreenRegistry;

/// The "Tournament" scene with its menu, and the scenes of the two mini-games.
void addTournamentScreens(ScreenRegistry& registry);

}  // namespace pellow
