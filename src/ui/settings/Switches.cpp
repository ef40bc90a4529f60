#include "ui/settings/Switches.h"

#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/ads/ApplovinManager.h"

namespace pellow::Switches {
namespace {

void flip(bool GameSettings::*setting, std::string_view key) {
    bool& on = globals().gameSettings.*setting;
    on = !on;
    prefs().setInt(key, on ? 1 : 0);
}

}  // namespace

void toggleMusicSettings() {
    flip(&GameSettings::music, "music");
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
}

void toggleSoundSettings() {
    flip(&GameSettings::sounds, "sounds");
    ApplovinManager::instance().setMuted(!globals().gameSettings.sounds);
}

void toggleVibrationSettings() {
    flip(&GameSettings::vibrate, "vibrate");
}

void toggleColorBlindSettings() {
    flip(&GameSettings::colorBlind, "colorBlind");
    EventBusManager::publishEvent(EvtType::ColorBlindSettingChange);
}

}  // namespace pellow::Switches
