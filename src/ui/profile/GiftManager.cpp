/*
 * Asks whether a restore is waiting, shows the gift button if so, and applies the grant on a tap.
 * The button is hidden first, so it stays hidden for a guest and until the answer comes. A tap
 * runs a routine that covers the work with a loader and ends in a dialog, whose closing reloads
 * the scene.
 */
#include "ui/profile/GiftManager.h"

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/account/DataRestore.h"
#include "services/account/Login.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

InfoData messageFor(const UserDataRestoreDef& grant) {
    InfoData message{"Congratulations!", "You have been rewarded with", Align::LowerCenter};
    // Coins go first: a grant with both coins and a game restore is told by its coins. With 500
    // coins the text becomes "You have been rewarded with 500 coins."
    if (grant.coins != DataRestore::NotGranted) {
        message.infoText += " " + std::to_string(grant.coins) + " coins";
    } else if (grant.gameRestore != DataRestore::NotGranted) {
        message.title = "Restore";
        message.infoText = "Your Game Has Been Restored!";
    }
    message.infoText += ".";
    return message;
}

void reloadScene(bool) {
    engine().loadScene(engine().sceneName());
}

}  // namespace

void GiftManager::init() {
    DeactivateGiftBtn();
    if (!isGuest(*globals().userProfile)) {
        AppManager::instance().GetDataRestoreStatus({*this, [this](bool waiting) { giftBtn_.setActive(waiting); }});
    }
}

void GiftManager::OnBtnGiftClick() {
    // A tap while the routine still runs is dropped, or one grant could be applied twice.
    if (!restoring_.running()) {
        restoring_ = start(restore());
    }
}

Routine GiftManager::restore() {
    co_await nextFrame();
    // Held by value, as the message is built from it only after the grant has been applied and two
    // seconds have passed.
    const std::optional<UserDataRestoreDef> grant = AppManager::instance().dataRestoreReward();
    if (!grant) {
        DeactivateGiftBtn();
        co_return;
    }
    pushScreen(ScreenType::Loader, LoaderData());
    co_await nextFrame();
    AppManager::instance().ApplyDataRestore();
    co_await wait(2s);

    popScreen(ScreenType::Loader);
    DeactivateGiftBtn();
    InfoData message = messageFor(*grant);
    message.onPop = Callback<bool>(*this, reloadScene);
    pushScreen(ScreenType::InfoDialog, message);
}

}  // namespace pellow
