#pragma once

#include <vector>

#include "base/Callback.h"
#include "ui/shell/Screen.h"

namespace pellow {

class PickerWheel;
class Text;

/// Opens the older SettingScreen.
struct SettingsData_old {
    Callback<> onPop;
};

/// The older settings screen, with worded switches and a theme picker.
class SettingScreen : public Screen<SettingsData_old> {
public:
    /// Stores the theme and announces it, if it has changed.
    void OnBtnBack() override;

private:
    void build() override;
    Text& addSwitch(Node& card, std::string name, std::string icon, std::string text, void (SettingScreen::*onTap)());
    void buildThemePicker(Node& list);

    void onStart() override;
    void Init(const SettingsData_old& data) override;
    void loadSettings();
    void showSwitches();

    void onBtnMusic();
    void onBtnSounds();
    void onBtnVibration();
    void onBtnColorBlind();
    void onBtnDarkTheme();
    void ClickOnThemeSelector();
    void onThemeSelect(int index);
    void scrollToSelectedTheme();
    void turnPickerTo(int index, Seconds duration, Seconds settled);
    void selectTheme(int id);

    Text* musicText_ = nullptr;
    Text* soundsText_ = nullptr;
    Text* vibrationText_ = nullptr;
    Text* colorBlindText_ = nullptr;
    Text* darkThemeText_ = nullptr;
    PickerWheel* themePicker_ = nullptr;
    /// The theme of each item of the picker.
    std::vector<int> themeIds_;

    Callback<> onPop_;
    int themeIdAtLoad_ = 0;
    /// The picker is being turned for the player, so the items that pass are no choice of theirs.
    RoutineHandle autoScroll_;
};

}  // namespace pellow
