/*
 * Leads a privacy request from a confirming question through a locked loader to a report of the
 * result. The yes-or-no choices travel as a Change from askToChange to onChangeConfirmation and on
 * to changeCallback, which tells the result after a fixed wait. A deletion instead waits for an
 * answer or a timeout, and accountDeleteCallback settles whichever comes first. The lock must be
 * lifted before screens can be closed again, so both result callbacks do that before they report.
 */
#include "ui/shell/PrivacyActions.h"

#include "model/Codes.h"
#include "model/Constants.h"
#include "model/Texts.h"
#include "services/AppManager.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/ScreensManager.h"
#include "ui/shell/records/Dialogs.h"

namespace pellow {
namespace {

namespace Policy = Texts::PolicyContents;

constexpr auto hideSuccessText =
    "Visibility disabled!\n\nYour Profile and Game Data are No longer visible to anyone now!\nYour Name will No longer "
    "appear in leaderboards.";
constexpr auto showSuccessText =
    "Visibility enabled!\n\nYour Profile and Game Data are visible to everyone in the game now.\nYour Name will be "
    "visible in leaderboards now.";
constexpr auto consetONSuccessText =
    "Consent settings turned ON Successfully. You can Turn ON/OFF this feature any time.";
constexpr auto consetOFFSuccessText =
    "Consent settings turned OFF Successfully. You can Turn ON/OFF this feature any time.";

constexpr Seconds ChangeTime = 3s;
constexpr Seconds DeleteDelay = 2s;
// Counted from the confirmation, not from the request: the request goes out after DeleteDelay, so
// an answer has 15 - 2 = 13 seconds to arrive.
constexpr Seconds DeleteTimeout = 15s;

void lockBehindLoader() {
    pushScreen(ScreenType::Loader, LoaderData{});
    popScreen(ScreenType::ChoiceDialogTallTwoBtns);
    // Locking comes last, because a locked stack refuses to close screens and the question would
    // stay open.
    ScreensManager::instance().isScreenLocked = true;
}

void unlock() {
    ScreensManager::instance().isScreenLocked = false;
}

}  // namespace

/// Setting one of the profile's yes-or-no choices.
struct PrivacyActions::Change {
    std::string title;
    std::string question;
    std::string success;
    Stakes stakes;
    // The setter that receives `status`, so that hiding and consent can share one path.
    void (AppManager::*update)(int);
    int status;
    Callback<> done;
};

void PrivacyActions::askToRequestData(Callback<> confirmed) {
    ask(Policy::requestTitle, Policy::requestInfoText, Stakes::TakesAway, std::move(confirmed));
}

void PrivacyActions::askToDeleteData() {
    ask(Policy::deleteTitle, Policy::deleteInfoText, Stakes::TakesAway, {*this, [this] { onDeleteConfirmation(); }});
}

void PrivacyActions::askToHideData(Callback<> done) {
    askToChange({Policy::hideTitle, Policy::hideInfoText, hideSuccessText, Stakes::TakesAway,
                 &AppManager::updateHideMeStatus, Status::YES, std::move(done)});
}

void PrivacyActions::askToShowData(Callback<> done) {
    askToChange({Policy::showTitle, Policy::showInfoText, showSuccessText, Stakes::Gives,
                 &AppManager::updateHideMeStatus, Status::NO, std::move(done)});
}

void PrivacyActions::askToTurnConsentOn(const std::string& title, Callback<> done) {
    askToChange({title, Policy::consentTurnONInfoText, consetONSuccessText, Stakes::Gives,
                 &AppManager::updateConsentStatus, Status::YES, std::move(done)});
}

void PrivacyActions::askToTurnConsentOff(const std::string& title, Callback<> done) {
    askToChange({title, Policy::consentTurnOFFInfoText, consetOFFSuccessText, Stakes::TakesAway,
                 &AppManager::updateConsentStatus, Status::NO, std::move(done)});
}

void PrivacyActions::ask(const std::string& title, const std::string& message, Stakes stakes, Callback<> confirmed) {
    // The tab bar is put away only for Footer::Hidden, the same condition under which
    // footerRestorer brings it back.
    if (footer_ == Footer::Hidden) {
        ToogleFooter(false);
    }
    // The lists run in parallel: index 0 is the confirming button, index 1 the refusing one.
    // Refusing restores the tab bar, and so does onPop.
    ChoiceDialogSmallTwoBtnsData question{.title = title,
                                          .message = message,
                                          .buttonTexts = {Policy::requestYesBtn, Policy::requestNoBtn},
                                          .buttonColors = {ButtonColor::Green, ButtonColor::Red},
                                          .buttonCallbacks = {std::move(confirmed), footerRestorer()},
                                          .onPop = footerRestorer()};
    if (stakes == Stakes::TakesAway) {
        // The record starts with {Green, Red}, so Yes turns red and No green: hiding the data
        // swaps them, showing it again does not.
        std::swap(question.buttonColors[0], question.buttonColors[1]);
    }
    pushScreen(ScreenType::ChoiceDialogTallTwoBtns, std::move(question));
}

void PrivacyActions::askToChange(const Change& change) {
    // The lambda keeps its own copy, since `change` refers to a temporary that is gone by the time
    // the player answers.
    ask(change.title, change.question, change.stakes, {*this, [this, change] { onChangeConfirmation(change); }});
}

// The change is stored on the device at once, so its result does not wait for the cloud.
void PrivacyActions::onChangeConfirmation(const Change& change) {
    lockBehindLoader();
    // The outcome is fixed here, 3 seconds before it is told. A failed update still goes on to
    // changeCallback, which has to lift the lock.
    const bool stored = guarded("a privacy choice", [&] { (AppManager::instance().*change.update)(change.status); });
    after(ChangeTime,
          [this, change, stored] { changeCallback(change, stored ? Constants::Success : Constants::Failure); });
}

void PrivacyActions::changeCallback(const Change& change, int status) {
    unlock();
    if (status == Constants::Success) {
        change.done();
        report(change.title, change.success);
    } else {
        report(change.title, Texts::noInternetMsg);
    }
}

void PrivacyActions::onDeleteConfirmation() {
    // From here on the deletion is the player's wish, whatever ends the game before it is done.
    AppManager::instance().requestDeletion();
    lockBehindLoader();
    // Set before the timeout and the request are started, since accountDeleteCallback takes a call
    // without this flag for a late one.
    deleteCallbackPending_ = true;
    deleteTimeoutCall_ = after(DeleteTimeout, [this] { accountDeleteCallback(Constants::Failure); });

    // A late success must end the game even if the player has left this scene by then.
    const auto answered = [self = Weak<PrivacyActions>(*this)](int status) {
        if (self) {
            self->accountDeleteCallback(status);
        } else if (status == Constants::Success) {
            ScreensManager::instance().showGameBlockScreen();
        }
    };
    // The callback is owned by AppManager, not by this component, so that the answer can still
    // arrive after the scene has gone.
    after(DeleteDelay, [answered] { AppManager::instance().removeMyData({AppManager::instance(), answered}); });
}

void PrivacyActions::accountDeleteCallback(int status) {
    // The first call takes the flag and settles the matter. If success arrives at 20 seconds, the
    // timeout has already reported a failure at 15, so the late call lands in this branch and only
    // blocks the game; a late failure does nothing.
    if (!std::exchange(deleteCallbackPending_, false)) {
        // The player has been told that it failed; a deletion that went through after all must still end the game.
        if (status == Constants::Success) {
            ScreensManager::instance().showGameBlockScreen();
        }
        return;
    }
    unlock();
    // A timer left running could cut off a second attempt: after a failure at 5 seconds and a new
    // confirmation at 8, it would fire at 15 and report the new deletion as failed after only 7
    // seconds.
    deleteTimeoutCall_.stop();
    if (status == Constants::Success) {
        popScreen(ScreenType::Loader);
        ScreensManager::instance().showGameBlockScreen();
    } else {
        // The cloud's failure is told as a connection's; once the cloud has deleted the document, only this device's
        // part is left, and the next start takes it up.
        report(Policy::deleteTitle,
               status == Constants::NotStored ? Policy::deleteUnfinishedText : Texts::noInternetMsg);
    }
}

void PrivacyActions::report(const std::string& title, const std::string& message) {
    // The report goes on the stack before the loader is taken away, so that the screen below is
    // not laid bare in between.
    pushScreen(ScreenType::ChoiceDialogTallTwoBtns, ChoiceDialogSmallTwoBtnsData{.title = title,
                                                                                 .message = message,
                                                                                 .buttonTexts = {Texts::ok},
                                                                                 .buttonColors = {ButtonColor::Green},
                                                                                 .buttonCallbacks = {footerRestorer()},
                                                                                 .onPop = footerRestorer()});
    popScreen(ScreenType::Loader);
}

Callback<> PrivacyActions::footerRestorer() {
    return footer_ == Footer::Hidden ? Callback<>(*this, [] { ToogleFooter(true); }) : Callback<>();
}

}  // namespace pellow
