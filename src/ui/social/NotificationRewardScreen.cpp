/*
 * Asks on a card whether the player wants notifications and hands the answer to the opener as true
 * or false. Each way out, by button, by the back action or after a reward, ends in pop, which
 * reports and then closes.
 */
#include "ui/social/NotificationRewardScreen.h"

#include "base/Log.h"
#include "services/AppManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"

namespace pellow {

void NotificationRewardScreen::build() {
    const kit::Dialog card = kit::dialog(node(), "Notifications", kit::Violet);
    dialog_ = &card.panel;
    Node& disc = card.body.spawn<Box>("Disc", kit::WellColor, Box::Round).node().setSize({260, 260});
    disc.add<KeepSize>();
    kit::icon(disc, "notifications_active", 160, kit::Gold.face);
    kit::paragraph(card.body, "Be the first to hear of daily rewards, new challenges and events.");
    kit::button(card.body, "onBtnNextClick", "Notify me", kit::Green, [this] { onBtnNextClick(); });
    kit::textButton(card.body, "OnBtnBack", "No thanks", [this] { OnBtnBack(); });
}

void NotificationRewardScreen::Init(const NotificationRewardScreenData& data) {
    OnPop_ = data.onPop;
    // A movement still running would overwrite the values set next. The scale needs setting
    // because onBtnNextClick leaves it at 0.
    cancelTweens(node());
    node().setScale(1).setX(0);
    setDialogSize(*dialog_);
}

void NotificationRewardScreen::onBtnNextClick() {
    MusicController::playClickEffects();
    // Gone at once, so that nothing of it lies under the system's own question.
    node().setScale(0);
    pop(true);
}

void NotificationRewardScreen::OnBtnBack() {
    MusicController::playClickEffects();
    pop(false);
}

void NotificationRewardScreen::onNotificationAllow() {
    // The diamonds are given before the message appears; the answer is reported only when that
    // message is closed.
    AppManager::instance().giveCurrency(rewardQty);
    pushScreen(ScreenType::InfoDialog,
               InfoData{.title = "Reawrd",
                        .infoText = fmt::format("You have been rewarded with {} diamonds", rewardQty),
                        .onPop = {whileOpen(), [this](bool) { pop(true); }}});
}

void NotificationRewardScreen::pop(bool isAllow) {
    // Must come before the closing, as CleanUp empties OnPop_.
    OnPop_(isAllow);
    close();
}

}  // namespace pellow
