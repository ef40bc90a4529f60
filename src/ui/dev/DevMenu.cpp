/*
 * Lays out the developer's buttons in sections and carries out what they ask. The free functions
 * act on app-wide services and need nothing from the screen, while the member functions need it
 * for their callbacks or to close it. A level number travels from the input dialog through
 * onOpenLevelInputDone(), which checks that it is a positive number, to OpenLevel(), which looks
 * it up, closes the menu and starts the level.
 */
#include "ui/dev/DevMenu.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "platform/Device.h"
#include "services/AppManager.h"
#include "services/ads/ApplovinManager.h"
#include "services/economy/Wallet.h"
#include "services/levels/LevelStart.h"
#include "store/DatabaseManager.h"
#include "ui/dev/Parts.h"
#include "ui/dev/Previews.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

// Used for both the button's label and the amount added, so that the two cannot differ.
constexpr int CoinsATap = 5000;

void click() {
    MusicController::playClickEffects();
}

void tellDeveloper(std::string text) {
    pushScreen(ScreenType::InfoDialogSmall, InfoData{"Dev", std::move(text)});
}

void OnBtnUnlockAllLevels() {
    click();
    DatabaseManager::instance().unlockAllLevels();
}

void onBtnLevelTest() {
    click();
    // Sets a flag for the whole app, which nothing in this menu clears again.
    uiGlobals().testLevels = true;
    logError("Screenshot path: {}", platform::device().dataDir().string());
    DatabaseManager::instance().unlockAllLevels();
}

void AddCoins() {
    AppManager::instance().editProfile([](UserProfile& profile) { addCoins(profile, CoinsATap); });
}

void onBtnAdsDebug() {
    click();
    ApplovinManager::instance().initMaxSdkDebug();
}

void OnBtnInts() {
    click();
    // Without a loaded ad there is nothing to show, so a dialog says so instead of the press
    // seeming to have no effect.
    if (ApplovinManager::instance().isInterstitialLoaded()) {
        ApplovinManager::instance().showInterstitial(AdPlacements::PausedScreen);
    } else {
        pushScreen(ScreenType::InfoDialog, InfoData{"No Ad", "INT not loaded", Align::UpperLeft});
    }
}

kit::Action opening(ScreenType type, std::any record) {
    // The record stays in the action and is handed over again at each press, so the button works
    // more than once.
    return [type, record = std::move(record)] {
        click();
        pushScreen(type, record);
    };
}

void section(Node& list, std::string title, const std::vector<kit::ButtonDef>& buttons) {
    kit::label(list, std::move(title), kit::TextSize::Small, kit::QuietText, Align::MiddleLeft);
    dev::buttonGrid(list, 2, buttons);
}

}  // namespace

void DevMenu::build() {
    Node& list = kit::scrollColumn(dev::page(node(), "Developer Menu", [this] { OnBtnBack(); }));
    section(list, "Progress",
            {{"onBtnOpenLevel", "Open Level", kit::Green, [this] { onBtnOpenLevel(); }},
             {"OnBtnUnlockAllLevels", "Unlock All Levels", kit::Green, OnBtnUnlockAllLevels},
             {"AddCoins", fmt::format("+{} Coins", groupedText(CoinsATap)), kit::Gold, AddCoins},
             {"onBtnLevelTest", "Level Test Mode", kit::Red, onBtnLevelTest}});
    section(list, "Tools",
            {{"OnBtnDBProfile", "Local Data", kit::Blue, opening(ScreenType::DevDBScreen, DevDBScreenData{})},
             {"onBtnGoogleTestMenu", "Sign-in Test", kit::Blue, opening(ScreenType::GoogleSignInTest, DevMenuData{})},
             {"onBtnAdsDebug", "Ad Debugger", kit::Blue, onBtnAdsDebug},
             {"OnBtnInts", "Interstitial", kit::Blue, OnBtnInts},
             {"onBtnANRCrash", "ANR Crash", kit::Slate, click},
             {"OnBtnPush", "Push", kit::Slate, click}});
    std::vector<kit::ButtonDef> dialogs = dev::dialogPreviews();
    // Added here and not in dialogPreviews(), because its action needs this screen.
    dialogs.push_back({"onBtnGDPR", "Consent", kit::Slate, [this] { onBtnGDPR(); }});
    section(list, "Dialogs", dialogs);
    section(list, "Game screens", dev::gamePreviews());
    section(list, "Prompts", dev::promptPreviews());
}

void DevMenu::OnBtnBack() {
    click();
    leave();
}

// Shared by the back button and OpenLevel(), so any click effect is left to the caller. onPop_
// runs before close(), while it is still set, since CleanUp() empties it.
void DevMenu::leave() {
    onPop_();
    close();
}

void DevMenu::onBtnGDPR() {
    // Accepting only takes the consent screen away again; no choice is stored here.
    const auto onPrivatePolicyAccept = [] { popScreen(ScreenType::GDPRScreen); };
    pushScreen(ScreenType::GDPRScreen, GDPRScreenData{{*this, onPrivatePolicyAccept}});
}

void DevMenu::onBtnOpenLevel() {
    click();
    pushScreen(ScreenType::InputDialogSmall,
               InputDialogData{.title = "Open Level",
                               .placeHolder = "Enter level number",
                               .minCharLimit = 1,
                               .maxCharLimit = 5,
                               .onSave = {*this, [this](const std::string& input) { onOpenLevelInputDone(input); }}});
}

void DevMenu::onOpenLevelInputDone(const std::string& input) {
    // Text that is no number becomes 0 and is refused together with 0 and negative numbers: "12"
    // goes on to OpenLevel(), while "abc" and "-3" bring up the message.
    if (const int levelNo = parseInt(input).value_or(0); levelNo > 0) {
        OpenLevel(levelNo);
    } else {
        logError("DevMenu.onOpenLevelInputDone: invalid level number '{}'", input);
        tellDeveloper("Enter a valid level number");
    }
}

void DevMenu::OpenLevel(int levelNo) {
    // Looked up before leave(), so that an unknown number leaves the menu open beneath the
    // message.
    const auto level = DatabaseManager::instance().GetLevelByNo(levelNo);
    if (!level) {
        logError("DevMenu.OpenLevel: level {} not found in GameLevel", levelNo);
        tellDeveloper(fmt::format("Level {} not found", levelNo));
        return;
    }
    leave();
    // Uses only locals, so no member is touched after the screen has been told to close.
    startLevel({.levelNo = level->levelNo, .levelId = level->id, .returnTo = "Home", .direct = true});
}

}  // namespace pellow
