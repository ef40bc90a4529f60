/*
 * Runs the pause menu: a table of switches that take effect at once, and buttons that resume, open
 * the profile or leave the level. `build` turns each table row into a toggle, and `show` sets the
 * toggles from the stored settings at each opening. The ways out branch on the mode of the running
 * level and on `levelCanBePlayed_`, which `show` copies from the record. Where leaving gives up a
 * challenge, the question comes first and the free functions above the class's methods carry out
 * the answer.
 */
#include "ui/game/dialogs/PauseScreen.h"

#include <array>

#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "services/ads/AdsManager.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "ui/game/LeaveLevel.h"
#include "ui/shell/records/Account.h"

namespace pellow {
namespace {

// Ties a toggle to the setting it changes through a pointer to member. `event` stays empty where
// no announcement follows a change.
struct SettingRow {
    const char* handler;
    const char* icon;
    const char* text;
    bool GameSettings::*value;
    std::optional<EvtType> event;
};

// The order here is the order on the card. The array has static storage, which lets the toggles'
// lambdas in `build` keep references to its rows.
constexpr std::array<SettingRow, 4> SettingRows{{
    {"onBtnSoundClick", "volume_up", "Sounds", &GameSettings::sounds, {}},
    {"onBtnMusicClick", "music_note", "Music", &GameSettings::music, EvtType::MusicSettingChange},
    {"onBtnVibrationClick", "vibration", "Vibration", &GameSettings::vibrate, {}},
    {"onBtnColorBlindClick", "visibility", "Color blind", &GameSettings::colorBlind, EvtType::ColorBlindSettingChange},
}};

void change(const SettingRow& row, bool on) {
    MusicController::playClickEffects();
    // The setting is changed before the event goes out, so that a listener reading it finds the
    // new value.
    Utillites::setSwitch(row.value, on);
    if (row.event) {
        EventBusManager::publishEvent(*row.event);
    }
}

bool isDailyChallenge() {
    return RunningLevel::state().gamePlayMode == GamePlayMode::DAILY_CHALLENGE;
}

void onAbandonYes(bool) {
    if (isDailyChallenge()) {
        abandonChallenge();
        hopToScene("DailyChallenges");
    } else {
        leaveGameFor("Game");
    }
}

void onAbandonNo(bool) {
    popScreen(ScreenType::ChoiceDialog);
    popScreen(ScreenType::GameInfoDialog);
}

}  // namespace

void PauseScreen::build() {
    const kit::Dialog frame = buildDialog("Paused");
    addCloseButton(frame);

    Node& switches = kit::cardColumn(frame.body, 0, Insets::all(12));
    switches.get<Box>()->setColor(lerp(kit::CardColor, kit::CardEdge, 0.5F));
    for (const SettingRow& row : SettingRows) {
        auto& toggle =
            kit::toggleRow(switches, row.handler, row.icon, row.text, false, [&row](bool on) { change(row, on); });
        settings_.push_back({row.value, &toggle});
    }

    const auto ways =
        kit::buttonRow(frame.body, {{"OnBtnHomeClick", "Home", kit::Blue, [this] { OnBtnHomeClick(); }},
                                    {"onBtnProfileClick", "Profile", kit::Violet, [this] { onBtnProfileClick(); }}});
    ways[0]->setIcon("home").setTextSize(kit::TextSize::Body);
    ways[1]->setIcon("person").setTextSize(kit::TextSize::Body);
    const auto ends = kit::buttonRow(frame.body, {{"onBtnExitClick", "Exit", kit::Red, [this] { onBtnExitClick(); }},
                                                  {"onBtnResume", "Resume", kit::Green, [this] { OnBtnBack(); }}});
    btnExit_ = ends[0];
}

void PauseScreen::show(const PauseScreenData& data) {
    levelCanBePlayed_ = data.levelCanBePlayed;
    for (const auto& [value, toggle] : settings_) {
        // Read afresh at every opening, because the settings may have changed since the last one.
        toggle->setOn(globals().gameSettings.*value);
    }
    btnExit_->node().setActive(isDailyChallenge());
    Utillites::AnimateSmallScreen(node(), dialog());
}

void PauseScreen::OnBtnBack() {
    MusicController::playClickEffects();
    AdsManager::instance().showInterstitial(AdPlacements::PausedScreen);
    pop();
}

void PauseScreen::OnBtnHomeClick() {
    MusicController::playClickEffects();
    // Asked before the interstitial, so a player who is still deciding sees the question and no
    // ad.
    if (givesUpAChallenge()) {
        askToQuit("QUIT CHALLENGE");
        return;
    }
    AdsManager::instance().showInterstitial(AdPlacements::PausedScreen);
    if (RunningLevel::state().gamePlayMode == GamePlayMode::TEST_DESIGNED_LEVELS) {
        return exitFromGameScreen(false);
    }
    // The level is left before Home is loaded in its place.
    Navigation::leaveLevel();
    engine().loadScene("Home");
}

void PauseScreen::onBtnExitClick() {
    MusicController::playClickEffects();
    if (givesUpAChallenge()) {
        askToQuit("Quit Challenge");
    } else if (isDailyChallenge()) {
        hopToScene("DailyChallenges");
    } else {
        leaveGameFor("Game");
    }
}

/// A level that cannot be read was never played, so leaving it abandons nothing.
bool PauseScreen::givesUpAChallenge() const {
    return isDailyChallenge() && levelCanBePlayed_;
}

void PauseScreen::askToQuit(std::string title) {
    // This screen stays open beneath the question, so it can own the two answers itself.
    askToQuitChallenge(std::move(title), {*this, onAbandonYes}, {*this, onAbandonNo});
}

void PauseScreen::onBtnProfileClick() {
    MusicController::playClickEffects();
    ProfileData profile;
    profile.isfromHome = false;
    profile.userId = globals().userProfile->userId;
    // Closing the profile also resumes the game through `OnBtnBack`, with its click, ad and `pop`.
    // The callback is bound to this opening of the screen.
    profile.onPop = {whileOpen(), [this] { OnBtnBack(); }};
    pushScreen(ScreenType::Profile, profile);
}

}  // namespace pellow
