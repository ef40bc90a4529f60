/*
 * Flips one stored setting at a time through a shared helper, then informs what depends on it:
 * music and colour blindness through an event, sounds through the ad service's mute.
 */
#include "ui/settings/Switches.h"

#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "services/ads/ApplovinManager.h"

namespace pellow::Switches {
namespace {

void flip(bool GameSettings::*setting) {
    Utillites::setSwitch(setting, !(globals().gameSettings.*setting));
}

}  // namespace

void toggleMusicSettings() {
    flip(&GameSettings::music);
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
}

void toggleSoundSettings() {
    flip(&GameSettings::sounds);
    // Relies on `flip` having already updated the globals: sounds now off means ads muted.
    ApplovinManager::instance().setMuted(!globals().gameSettings.sounds);
}

void toggleVibrationSettings() {
    flip(&GameSettings::vibrate);
}

void toggleColorBlindSettings() {
    flip(&GameSettings::colorBlind);
    EventBusManager::publishEvent(EvtType::ColorBlindSettingChange);
}

}  // namespace pellow::Switches
