/*
 * Builds the worded switches and the theme wheel, and turns their taps into changes of the
 * settings. A tap runs its handler and then showSwitches, which reads the settings afresh, so the
 * words follow the settings and not the tap. Theme choices meet in selectTheme, which applies them
 * without storing. OnBtnBack compares the theme's id with themeIdAtLoad_, and stores and announces
 * it if they differ. While autoScroll_ runs, the turning of the wheel is not taken for a choice.
 */
#include "ui/settings/SettingScreen.h"

#include <algorithm>

#include "base/Log.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "model/Utillites.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "ui/kit/Inputs.h"
#include "ui/kit/Kit.h"
#include "ui/settings/Switches.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr int LightThemeId = 701;
constexpr int DarkThemeId = 702;
constexpr Color OnColor = kit::Green.face;
constexpr Color OffColor = kit::Red.face;
/// The most that the picture at the head of the page takes of a tall window.
constexpr float StageHeight = 400;

void showSwitch(Text& label, bool on) {
    label.setText(on ? "ON" : "OFF").setColor(on ? OnColor : OffColor);
}

int selectedThemeId() {
    return globals().gameSettings.selectedThemeId;
}

}  // namespace

// ---- The look

void SettingScreen::build() {
    const kit::Page page = kit::page(node(), "Settings");
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    Node& list = kit::pageColumn(page.body, kit::Margin);
    kit::stage(list, "tune", StageHeight);
    Node& card = kit::cardColumn(list, 0);
    musicText_ = &addSwitch(card, "onBtnMusic", "music_note", "Music", &SettingScreen::onBtnMusic);
    soundsText_ = &addSwitch(card, "onBtnSounds", "volume_up", "Sounds", &SettingScreen::onBtnSounds);
    vibrationText_ = &addSwitch(card, "onBtnVibration", "vibration", "Vibration", &SettingScreen::onBtnVibration);
    colorBlindText_ =
        &addSwitch(card, "onBtnColorBlind", "visibility", "Colour blind", &SettingScreen::onBtnColorBlind);
    darkThemeText_ = &addSwitch(card, "onBtnDarkTheme", "dark_mode", "Dark theme", &SettingScreen::onBtnDarkTheme);
    buildThemePicker(list);
}

// Returns the label at the end of the row, which showSwitches later sets to ON or OFF; until then
// it has no state to show.
Text& SettingScreen::addSwitch(Node& card, std::string name, std::string icon, std::string text,
                               void (SettingScreen::*onTap)()) {
    Node& row = kit::roomy(kit::row(card, kit::RowHeight, 40, Anchor::Left, kit::Gap).setName(std::move(name)));
    row.add<Button>([this, onTap] {
        (this->*onTap)();
        showSwitches();
    });
    kit::icon(row, std::move(icon), 60, kit::QuietText);
    kit::grow(kit::label(row, std::move(text), kit::TextSize::Body, kit::TextColor, Align::MiddleLeft).node());
    return kit::word(row);
}

// Ids and names are added in the same pass, so place i in the wheel is the theme themeIds_[i]. A
// theme left out of one list but not the other would shift each choice after it.
void SettingScreen::buildThemePicker(Node& list) {
    std::vector<std::string> names;
    for (const FeaturesConfig& row : AppManager::instance().getAllThemes()) {
        themeIds_.push_back(row.type);
        names.push_back(row.title);
    }
    Node& row = kit::roomy(kit::row(kit::cardColumn(list), 420, kit::Margin));
    themePicker_ = &kit::picker(row, "Themes", names, {480, 420});
    themePicker_->onChanged.connect(*this, [this](int index) { onThemeSelect(index); });

    const auto ClickOnComp = [] {
        logInfo("click");
        // The button only publishes the event. ClickOnThemeSelector, subscribed in onStart, does
        // the work, so another publisher of the event moves the theme on in the same way.
        EventBusManager::publishEvent(EvtType::ClickOnThemeSelector);
    };
    kit::button(row, "ClickOnComp", "Next", kit::Blue, ClickOnComp).setIcon("palette").node().setWidth(340);
}

// ---- Opening and closing

// Here too, so that the screen is sound when it is opened with the newer screen's record.
void SettingScreen::onStart() {
    loadSettings();
    EventBusManager::subscribe(EvtType::ClickOnThemeSelector, *this, [this] { ClickOnThemeSelector(); });
}

void SettingScreen::Init(const SettingsData_old& data) {
    onPop_ = data.onPop;
    loadSettings();
}

// Called from both onStart and Init, so it must bear running twice. It marks the theme that
// OnBtnBack will compare with, so calling it after a choice would hide that change.
void SettingScreen::loadSettings() {
    themeIdAtLoad_ = selectedThemeId();
    AppManager::instance().currentScene(SceneTypes::SETTINGS);
    showSwitches();
    scrollToSelectedTheme();
}

void SettingScreen::showSwitches() {
    const GameSettings& settings = globals().gameSettings;
    showSwitch(*musicText_, settings.music);
    showSwitch(*soundsText_, settings.sounds);
    showSwitch(*vibrationText_, settings.vibrate);
    showSwitch(*colorBlindText_, settings.colorBlind);
    // Any theme but LightThemeId counts as dark: 701 shows OFF, while 702 and the other ids show
    // ON.
    showSwitch(*darkThemeText_, settings.selectedThemeId != LightThemeId);
}

void SettingScreen::OnBtnBack() {
    MusicController::playClickEffects();
    // A wheel that still turns counts where it stops, as it shows.
    if (const int settled = themePicker_->settled(); !autoScroll_.running() && settled < std::ssize(themeIds_)) {
        selectTheme(themeIds_[settled]);
    }
    if (const int id = selectedThemeId(); id != themeIdAtLoad_) {
        // Moved up to the new id, so that a second call does not announce the same change again.
        themeIdAtLoad_ = id;
        prefs().setInt("theme", id);
        EventBusManager::publishEvent(EvtType::ThemeChange);
        if (AppManager::instance().GetFeaturesConfig(id)) {
            AppManager::instance().logAnalyticsEvents(fmt::format("Theme_{}", id));
        }
    }
    // Outside the condition, so it also runs when the theme ends as it began but a switch has set
    // a preference meanwhile.
    prefs().save();
    onPop_();
    close();
}

// ---- The switches. Those that the click obeys flip first.

void SettingScreen::onBtnMusic() {
    MusicController::playClickEffects();
    Switches::toggleMusicSettings();
}

void SettingScreen::onBtnSounds() {
    Switches::toggleSoundSettings();
    MusicController::playClickEffects();
}

void SettingScreen::onBtnVibration() {
    Switches::toggleVibrationSettings();
    MusicController::playClickEffects();
}

void SettingScreen::onBtnColorBlind() {
    MusicController::playClickEffects();
    Switches::toggleColorBlindSettings();
}

// ---- Themes. Each choice applies at once, and only ever by its id: a place in the picker is no theme.

void SettingScreen::onBtnDarkTheme() {
    MusicController::playClickEffects();
    selectTheme(selectedThemeId() == LightThemeId ? DarkThemeId : LightThemeId);
    prefs().setInt("theme", selectedThemeId());
    scrollToSelectedTheme();
}

void SettingScreen::ClickOnThemeSelector() {
    if (!isOpen() || themeIds_.empty()) {
        return;
    }
    logInfo("ClickOnThemeSelector");
    const auto current = std::ranges::find(themeIds_, selectedThemeId()) - themeIds_.begin();
    // Wraps round at the end: with five themes, place 1 leads to 2, and place 4 to 5 % 5 = 0. The
    // check for an empty list above keeps this from dividing by zero.
    const int next = static_cast<int>((current + 1) % std::ssize(themeIds_));
    selectTheme(themeIds_[next]);
    turnPickerTo(next, 0.2s, 0.3s);
}

// The wheel reports its turns here whoever causes them, so those made by turnPickerTo are dropped;
// otherwise each theme passed on the way would be applied, with a click.
void SettingScreen::onThemeSelect(int index) {
    if (!autoScroll_.running()) {
        MusicController::playClickEffects();
        selectTheme(themeIds_.at(index));
    }
}

void SettingScreen::scrollToSelectedTheme() {
    if (const auto item = std::ranges::find(themeIds_, selectedThemeId()); item != themeIds_.end()) {
        turnPickerTo(static_cast<int>(item - themeIds_.begin()), 0.5s, 0.7s);
    }
}

// The empty routine serves as a timer: its handle counts as running for the time settled, which
// callers keep longer than the turn (0.7 s for 0.5 s, 0.3 s for 0.2 s) so that late reports are
// still ignored. It must start before select, which may report at once, and stopping the old one
// gives the new turn its full time.
void SettingScreen::turnPickerTo(int index, Seconds duration, Seconds settled) {
    autoScroll_.stop();
    autoScroll_ = after(settled, [] {});
    node().layoutNow();
    themePicker_->select(index, duration);
}

// An id without a theme leaves the theme as it is. The switches are redrawn either way, since the
// dark theme switch depends on the id.
void SettingScreen::selectTheme(int id) {
    if (const std::optional<Theme> theme = AppManager::instance().getGameTheme(id)) {
        Utillites::selectTheme(id, /*store=*/false);
        uiGlobals().gameTheme = *theme;
    }
    showSwitches();
}

}  // namespace pellow
