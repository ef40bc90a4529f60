/*
 * Runs the settings once they are built: Init fits them to the place they are opened from and
 * fills in the version, the privacy rows and the toggles. Rows report to onSettingsItemClick,
 * which flips a setting through Switches, hands over to links_ or privacy_, or pushes another
 * screen. Toggles are then redrawn from the global settings, which hold the true state. The
 * notification runs beside this as a routine, with notificationActive_ telling whether a message
 * still stands.
 */
#include "ui/settings/Settings.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "platform/Sharing.h"
#include "services/AppManager.h"
#include "ui/kit/Kit.h"
#include "ui/settings/Switches.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/OutsideLinks.h"
#include "ui/shell/PrivacyActions.h"
#include "ui/shell/Shell.h"

namespace pellow {

using enum SettingsItemType;

// As a tab of Home the screen has no back button and its list ends above the tab bar. Opened by
// itself it has the button and the whole view.
void Settings::Init(const SettingsData& data) {
    onPop_ = data.onPop;
    btnBack_->setActive(!data.isfromHome);
    footer_->setUnderTabBar(data.isfromHome);
    initSettingItems();
}

void Settings::initSettingItems() {
    versionText_->setText("Version " + globals().AppVersion);
    showPrivacyRows();
    RefreshToggleUI();
}

void Settings::OnBtnBack() {
    MusicController::playClickEffects();
    onPop_();
    close();
}

// Needs the three rows that buildSwitches enters in buttons_: looking up a type that is not there
// would add a null pointer, which is then followed.
void Settings::RefreshToggleUI() {
    const GameSettings& settings = globals().gameSettings;
    buttons_[Music]->get<Toggle>()->setOn(settings.music);
    buttons_[Sound_Effects]->get<Toggle>()->setOn(settings.sounds);
    buttons_[Vibration]->get<Toggle>()->setOn(settings.vibrate);
}

void Settings::onSettingsItemClick(SettingsItemType itemType) {
    if (itemType == Sound_Effects) {
        // The click obeys the switch, so it flips first: sounds turned on are heard at once, and turned off stay
        // silent, as on the older settings screen.
        logInfo("{}", settingsItemName(itemType));
        Switches::toggleSoundSettings();
        MusicController::playClickEffects();
        return RefreshToggleUI();
    }
    MusicController::playClickEffects();
    logInfo("{}", settingsItemName(itemType));
    switch (itemType) {
        case Music:
            Switches::toggleMusicSettings();
            return RefreshToggleUI();
        case Vibration:
            Switches::toggleVibrationSettings();
            return RefreshToggleUI();
        case Rate_Us:
            return links_->openSoon(OutsideLinks::storePageUrl());
        case Contact_Us:
            return links_->openSoon(OutsideLinks::supportMailUrl());
        case View_Privacy_Policy:
            return links_->openSoon(Constants::privacyUrl());
        case Terms:
            return links_->openSoon(Constants::termsUrl());
        case Like_FB:
            return links_->OpenFacebookPage();
        case Follow_Insta:
            return links_->OpenInstagramPage();
        case Follow_Twitter:
            return links_->OpenTwitterPage();
        case Request_Your_Data:
            return onBtnRequestData();
        case Delete_Your_Data:
            return privacy_->askToDeleteData();
        case Hide_Your_Data:
            return onBtnHideAndShowData();
        case Turn_Off_Consent:
            return onBtnTargetAds();
        case GameReset:
            return confirmGameReset();
        case MoreGames:
            // The footer goes before the new screen comes, and the callback in that screen's
            // record brings it back.
            ToogleFooter(false);
            return pushScreen(ScreenType::MoreGamesScreen, MoreGamesData{footerRestorer()});
        // Types without an action end here, such as VideoAd, Themes and More_Games (5), which is
        // not the MoreGames (25) handled above.
        default:
            return;
    }
}

// Passes a fixed true and does not flip a state, so it can be given to both buttons of a dialog
// and to its onPop, and run more than once.
Callback<> Settings::footerRestorer() {
    return {*this, [] { ToogleFooter(true); }};
}

// Progress is tied to the player's account, so even "YES" leaves it alone; the layout offers no such row.
void Settings::confirmGameReset() {
    ToogleFooter(false);
    pushScreen(ScreenType::ChoiceDialogTallTwoBtns,
               ChoiceDialogSmallTwoBtnsData{
                   .title = "RESET GAME",
                   .message = "Are you sure you want to reset your game?\n This will set your current score to zero.",
                   .buttonTexts = {"YES", "NO"},
                   .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                   .buttonCallbacks = {footerRestorer(), footerRestorer()},
                   .onPop = footerRestorer()});
}

// Nothing is paid when giveReward is false, and no dialog opens when the manager returns no
// reward.
void Settings::onVideoPop(bool giveReward) {
    if (!giveReward) {
        return;
    }
    if (const std::optional<RewardDef> reward = AppManager::instance().giveReward(RewardTypes::VIDEOAD)) {
        pushScreen(ScreenType::InfoDialog,
                   InfoData{.title = "Reward", .infoText = reward->msg, .textAlignment = Align::LowerCenter});
    }
}

// ---- The notification

void Settings::CopyToClipBoard(const std::string& data) {
    platform::sharing().copyToClipboard(data);
    logInfo("Text copied to clipboard: {}", data);
    // Copying again while a message stands leaves it to run out its time and does not start it
    // over.
    if (!notificationActive_) {
        ShowNotification("Text copied to clipboard");
    }
}

void Settings::ShowNotification(std::string msg) {
    notificationActive_ = true;
    notificationText_->setText(std::move(msg));
    // Stops the message before, whose ending would otherwise clear the new text.
    notification_.stop();
    notification_ = start(fadeNotification());
}

// The tweens are not waited for, so the 0.75 s fade in is part of the 2 s, and the message stands
// in full for about 1.25 s. The flag falls at 2 s, before the fade out, so a copy made in the last
// 0.25 s starts a new message. The reset comes at about 2.25 s.
Routine Settings::fadeNotification() {
    tween(notificationImage_->setActive(true)).fadeTo(0.5F, 0.75s);
    tween(notificationText_->node()).fadeTo(1, 0.75s);
    co_await waitRealtime(2s);
    tween(*notificationImage_).fadeTo(0, 0.25s);
    tween(notificationText_->node()).fadeTo(0, 0.25s);
    notificationActive_ = false;
    co_await waitRealtime(0.25s);
    ResetNotification();
}

// Leaves both parts at zero alpha, from which the next fade starts. build calls it too, so the
// notification begins hidden.
void Settings::ResetNotification() {
    notificationText_->setText("").node().setAlpha(0);
    notificationImage_->setAlpha(0).setActive(false);
}

}  // namespace pellow
