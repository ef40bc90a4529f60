#pragma once

namespace pellow {

class ScreenRegistry;

/// The settings screen. The setting "ui.olderSettings" makes it SettingScreen in place of Settings.
void addSettingsScreens(ScreenRegistry& registry);

}  // namespace pellow
