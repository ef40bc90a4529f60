// The privacy rows of the settings.
#include "base/Log.h"
#include "engine/widgets/Text.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/Utillites.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/Sharing.h"
#include "services/AppManager.h"
#include "services/ads/ApplovinManager.h"
#include "ui/settings/Settings.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/PrivacyActions.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

namespace Policy = Texts::PolicyContents;

// The loader stays up for this fixed time after an export, however quickly the file was written.
constexpr Seconds ExportTime = 5s;
// Used twice: between the loader closing and the failure dialog opening, and between the loader
// opening and the consent form being requested.
constexpr Seconds DialogGap = 0.3s;
// The longest the loader waits for an answer from the consent form before it closes by itself.
constexpr Seconds ConsentFormPatience = 4s;
constexpr Seconds ConsentFormFade = 0.5s;

std::string orElse(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

// The thirteen placeholders are filled by position, so a new field needs its label and its
// argument at the same place in both lists. An absent Facebook id and an empty one both come out
// as "None".
std::string exportText(const UserProfile& profile) {
    return fmt::format(
        "Name: {}\nEmail Id: {}\nFacebook Id: {}\nuserId: {}\nLevelPlayed: {}\nDaily Challenge Completed: {}\n"
        "Daily Challenge Played: {}\nStages Completed: {}\nTotal Coins: {}\nCountry: {}\nGame Version: {}\nOS: {}\n"
        "Game Install Date/ Time: {}",
        profile.firstName, orElse(profile.emailId, "NA"), orElse(profile.facebookId.value_or(""), "None"),
        profile.userId, profile.normalGameLevelsCompleted, profile.dailyChallengeCompleted,
        profile.dailyChallengePlayed, profile.normalGameStagesCompleted, profile.coins, orElse(profile.country, "NA"),
        profile.appVersion, profile.currentOS, orElse(profile.installDt, "NA"));
}

// The bool passed in is ignored: the footer comes back however the screen was closed.
Callback<bool> bringsFooterBack(const Owner& owner) {
    return {owner, [](bool) { ToogleFooter(true); }};
}

// It captures nothing, so it can be handed to `after` directly and does not depend on the settings
// screen.
void closeLoader() {
    popScreen(ScreenType::Loader);
}

}  // namespace

// With privacy applied and no GDPR, the hide, delete and consent rows show. With GDPR, hide,
// delete and the consent form show. With neither, all four are off.
void Settings::showPrivacyRows() {
    const UserProfile& profile = *globals().userProfile;
    // The captions name what a press will do, not the current state: a hidden profile gets the
    // "show" title. The click handlers read these captions back to choose their action, so both
    // places must use the same constants.
    btnHideText_->setText(profile.hideMe > 0 ? Policy::showTitle : Policy::hideTitle);
    btnConsentText_->setText(profile.adConsent > 0 ? Policy::consentTurnOFFTitle : Policy::consentTurnONTitle);

    // Everyone may request their data. Where the ad service asks for consent itself, its form replaces our row.
    const bool gdpr = ApplovinManager::instance().gdprApplies();
    const bool applied = AppManager::instance().isPrivacyApplied();
    buttons_[SettingsItemType::Hide_Your_Data]->setActive(applied || gdpr);
    buttons_[SettingsItemType::Delete_Your_Data]->setActive(applied || gdpr);
    buttons_[SettingsItemType::Turn_Off_Consent]->setActive(applied && !gdpr);
    btnConsentForm_->setActive(gdpr);
}

void Settings::onBtnRequestData() {
    privacy_->askToRequestData({*this, [this] { onRequestConfirmation(); }});
}

void Settings::onRequestConfirmation() {
    pushScreen(ScreenType::Loader, LoaderData{bringsFooterBack(*this)});
    // The connection is checked once, before the wait. Losing or regaining it during the five
    // seconds does not change which branch runs.
    const bool online = Utillites::isInternetAvailable();
    const Path file = platform::device().dataDir() / "user_data.txt";
    replaceFile(file, exportText(*globals().userProfile));
    logInfo("Persistant{}", file.string());

    // Online, the share sheet opens at 5 s. Offline, the loader closes at 5 s and the failure
    // dialog follows at 5.3 s; the file has been written either way.
    after(ExportTime, [this, online, file] {
        closeLoader();
        if (online) {
            ToogleFooter(true);
            platform::sharing().share({.title = "User Data", .file = file});
            return;
        }
        after(DialogGap, [this] {
            // The loader was given a callback that shows the footer, so it has to be hidden again
            // for this dialog, whose own `onPop` restores it.
            ToogleFooter(false);
            pushScreen(ScreenType::InfoDialog, InfoData{.title = "Data Fetch Request Failed!",
                                                        .infoText = Texts::noInternetMsg,
                                                        .textAlignment = Align::LowerCenter,
                                                        .onPop = bringsFooterBack(*this)});
        });
    });
}

// The caption serves as the state. It changes only in the callback handed to `privacy_`, so until
// that runs another press asks the same question again.
void Settings::onBtnHideAndShowData() {
    if (btnHideText_->text() == Policy::hideTitle) {
        privacy_->askToHideData({*this, [this] { btnHideText_->setText(Policy::showTitle); }});
    } else {
        privacy_->askToShowData({*this, [this] { btnHideText_->setText(Policy::hideTitle); }});
    }
}

void Settings::onBtnTargetAds() {
    MusicController::playClickEffects();
    // The caption decides here as well: while it offers to turn consent on, a press asks for that,
    // and the callback then swaps in the opposite title.
    if (btnConsentText_->text() == Policy::consentTurnONTitle) {
        privacy_->askToTurnConsentOn(Policy::consentTurnONTitle,
                                     {*this, [this] { btnConsentText_->setText(Policy::consentTurnOFFTitle); }});
    } else {
        privacy_->askToTurnConsentOff(Policy::consentTurnOFFTitle,
                                      {*this, [this] { btnConsentText_->setText(Policy::consentTurnONTitle); }});
    }
}

void Settings::onBtnPrivacyPolicySettingsClick() {
    MusicController::playClickEffects();
    ToogleFooter(false);
    pushScreen(ScreenType::Loader, LoaderData{bringsFooterBack(*this)});
    after(DialogGap, [this] {
        // If the form answers after 1 s, this timer is stopped and the loader closes at 1.5 s. If
        // no answer comes, the timer closes the loader at 4 s.
        const RoutineHandle patience = after(ConsentFormPatience, closeLoader);
        // The outcome is not examined, so success and failure both close the loader and bring the
        // footer back.
        platform::ads().showConsentForm({*this, [this, patience](const platform::Outcome&) {
                                             // Left running, it could close a later action's loader.
                                             patience.stop();
                                             after(ConsentFormFade, closeLoader);
                                             ToogleFooter(true);
                                         }});
    });
}

}  // namespace pellow
