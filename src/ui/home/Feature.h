#pragma once

namespace pellow {

class ScreenRegistry;

/// The "Home" scene. The setting "ui.bannerHome" gives it NewHomeUIManager in place of HomeUIManager.
void addHomeScreens(ScreenRegistry& registry);

}  // namespace pellow
