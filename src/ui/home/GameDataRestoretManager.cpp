/*
 * Checks at the start whether a restore is waiting and shows the gift button only then. A click
 * opens the loader and fetches the grant, which is applied, announced in a dialog and followed by
 * the owner's callback. When no grant comes back, the loader closes after a pause and the owner is
 * not called.
 */
#include "ui/home/GameDataRestoretManager.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/account/DataRestore.h"
#include "services/cloud/FirebaseManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

void tell(std::string title, std::string text) {
    pushScreen(ScreenType::InfoDialog, InfoData{std::move(title), std::move(text), Align::LowerCenter});
}

}  // namespace

void GameDataRestoretManager::onCreate() {
    giftBtn_ = &kit::iconButton(node(), "onBtnGiftClick", "redeem", kit::Gold, [this] { onBtnGiftClick(); }).node();
    giftBtn_->setActive(false);
}

void GameDataRestoretManager::onStart() {
    // Without a login or Firestore no request is made, and the button stays hidden as onCreate
    // left it.
    if (globals().userProfile->loginType == LoginTypes::Non || !FirebaseManager::firestore()) {
        return;
    }
    const auto checked = [this](int status, const UserDataRestoreDef* grant) {
        giftBtn_->setActive(status == Constants::Success && grant);
    };
    AppManager::instance().checkForGameRestore({*this, checked});
}

void GameDataRestoretManager::onBtnGiftClick() {
    pushScreen(ScreenType::Loader, LoaderData{});
    AppManager::instance().getRestoreData(
        {*this, [this](int status, const UserDataRestoreDef* grant) { giftConfirmationCallback(status, grant); }});
}

void GameDataRestoretManager::giftConfirmationCallback(int status, const UserDataRestoreDef* grant) {
    logInfo("giftConfirmationCallback: status: {}", status);
    if (!grant) {
        logInfo(DataRestore::NoGrantMessage);
        after(3s, [this] { finish(); });
        return;
    }
    // Applied before the dialogs, so that what they announce has already been handed over.
    AppManager::instance().applyGameRestore(*grant);
    // When both are granted the second dialog is ignored, as one of its type is open.
    if (grant->coins != DataRestore::NotGranted) {
        tell("Coins", fmt::format("Congratulations! {} coins awarded", grant->coins));
    }
    if (DataRestore::restoresGame(*grant)) {
        tell("Gaem Restore", "Congratulations! Game restored");
    }
    // The loader and the button go first, so the owner refreshes a scene that is free of both.
    finish();
    applied_();
}

void GameDataRestoretManager::finish() {
    giftBtn_->setActive(false);
    // Closed by type, since a dialog may have opened after the loader.
    popScreen(ScreenType::Loader);
}

}  // namespace pellow
