#pragma once

namespace pellow {

class ScreenRegistry;

/// Adds the ColorRace screens, and lets the event's services open them.
void addRaceScreens(ScreenRegistry& registry);

}  // namespace pellow
