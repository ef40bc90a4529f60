#pragma once

namespace pellow {

class ScreenRegistry;

/// The profile, and the screens for the player's name, privacy and sign-in.
void addProfileScreens(ScreenRegistry& registry);

}  // namespace pellow
