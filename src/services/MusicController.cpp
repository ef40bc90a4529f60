/*
 * Turns the player's settings into calls on the audio engine and the haptic device. The
 * constructor subscribes to the music setting, whose change sets the music up again, and to the
 * closing of ads, which queues a settings reload with SchedulerManager. Delayed callbacks and
 * volume fades are started on the controller's one instance.
 */
#include "services/MusicController.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "platform/Device.h"
#include "services/SchedulerManager.h"

namespace pellow {
namespace {

constexpr auto AllScreensMusic = "music_1";
constexpr auto GameScreenMusic = "music_2";
constexpr auto ClickClip = "click";
constexpr float MusicVolume = 0.4F;
constexpr int FadeSteps = 7;

// The setting is read once, before the first wait, so a fade under way runs all seven steps. From
// 0.4, steps of -0.1 reach about 0 after four, and the clamp holds it there.
Routine fadeMusic(float step, Seconds interval) {
    if (!globals().gameSettings.music || !Audio::find()) {
        co_return;
    }
    for (int i = 0; i < FadeSteps; ++i) {
        co_await wait(interval);
        Audio& audio = Audio::instance();
        audio.setMusicVolume(std::clamp(audio.musicVolume() + step, 0.0F, 1.0F));
    }
}

}  // namespace

MusicController::MusicController() {
    EventBusManager::subscribe(EvtType::MusicSettingChange, *this, [] { setupMusic(); });
    for (const EvtType closed : {EvtType::OnInterstitialClosed, EvtType::OnRvClosed}) {
        EventBusManager::subscribe(closed, *this, [this] { onAdClosed(); });
    }
}

void MusicController::playClickEffects(Callback<> oncomplete) {
    const GameSettings settings = globals().gameSettings;
    Audio* audio = Audio::find();
    // A zero length stands for silence: no audio engine, sounds off, or a clip without length.
    const Seconds length = audio && settings.sounds ? audio->length(ClickClip) : Seconds{};
    if (length > Seconds{}) {
        audio->play(ClickClip, Constants::SfxVolume);
        if (oncomplete) {
            after(instance(), 2 * length, oncomplete);
        }
    } else {
        oncomplete();
    }
    // The pulse comes last and its errors end here, so a failing device cannot hold back the
    // callback.
    try {
        if (settings.vibrate) {
            platform::device().pulse(platform::Haptic::MediumImpact);
        }
    } catch (const std::exception& error) {
        logInfo("{}", error.what());
    }
}

void MusicController::setupMusic() {
    Audio* audio = Audio::find();
    if (!audio) {
        return;
    }
    if (!globals().gameSettings.music) {
        audio->stopMusic();
        return;
    }
    // Set even when the track plays on, which undoes an earlier fade.
    audio->setMusicVolume(MusicVolume);
    const std::string track = engine().sceneNumber() == GameScenes::Game ? GameScreenMusic : AllScreensMusic;
    if (audio->music() != track) {
        audio->playMusic(track);
    }
}

void MusicController::playSfx(const std::string& name) {
    if (Audio* audio = Audio::find(); audio && globals().gameSettings.sounds) {
        audio->play(name);
    }
}

void MusicController::musicVolumeDown() {
    startRoutine(instance(), fadeMusic(-0.1F, 0.01s));
}

void MusicController::musicVolumeUp() {
    startRoutine(instance(), fadeMusic(0.1F, 0.05s));
}

// An advertisement may have taken the audio for itself; loading the settings again brings the music back.
void MusicController::onAdClosed() {
    // The fixed key makes a second closing replace a reload still waiting, so two ads in quick
    // succession load the settings once.
    SchedulerManager::addNewEvent({*this, [] { Utillites::loadSettings(); }}, 2s, false, "loadSettings");
}

}  // namespace pellow
