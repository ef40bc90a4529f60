/*
 * Sells one kind of powerup per opening, hints or time freezes, as the record's `isHint` says.
 * `show` stores the kind and the price, and the coin button and the video button both end in
 * `buy`, the latter at a price of zero. `buy` picks the matching purchase and makes the icon
 * bounce, while the held amount is redrawn by the profile subscription made in `build`.
 */
#include "ui/game/dialogs/PowerupBuyScreen.h"

#include "model/Globals.h"
#include "services/AppManager.h"
#include "ui/game/hud/PowerupsValueSpriteSelector.h"

namespace pellow {
namespace {

// Sets the button texts, the price and the amount granted together: at 3, a record with a cost of
// 50 would sell "+3" for 150 coins. A video grants the same amount.
constexpr int CoinsBuyQty = 1;
constexpr float IconSize = 240;

}  // namespace

void PowerupBuyScreen::build() {
    const kit::Dialog frame = buildDialog("", kit::Violet);
    addCloseButton(frame);
    title_ = &frame.title;
    Node& stand = frame.body.addChild("Powerup").setHeight(IconSize);
    powerupIcon_ = &kit::picture(stand, "bulb", IconSize);
    powerUpUpdate_ = &stand.spawn<PowerupsValueSpriteSelector>("powerUpUpdate");
    powerUpUpdate_->node().setOffset({110, 80}).setScale(1.3F);
    infoText_ = &kit::paragraph(frame.body);

    const std::string quantity = "+" + std::to_string(CoinsBuyQty);
    btnBuy_ = &kit::button(frame.body, "onBtnBuyPowerUpClick", "Buy " + quantity, kit::Green,
                           [this] { onBtnBuyPowerUpClick(); });
    videoSection_ = &offers::videoButton(frame.body, "Free " + quantity, [this] { onBtnVideoAdClick(); }).node();
    userCoinsQtyText_ = &node().spawn<BalanceBanner>("Banner");
    kit::followProfile(*this, [this](const UserProfile&) { showHeld(); });
}

void PowerupBuyScreen::show(const PowerupBuyScreenData& data) {
    // Must be set before `showHeld`, which chooses between hints and pauses by it.
    isPoweupHint_ = data.isHint;
    coinsBuyCost_ = data.cost * CoinsBuyQty;
    title_->setText(data.isHint ? "Hints" : "Time freeze");
    powerupIcon_->setPicture(data.isHint ? "bulb" : "freeze");
    infoText_->setText(data.message);
    btnBuy_->setCoins(std::to_string(coinsBuyCost_));
    videoSection_->setActive(offers::isVideoReady());
    showHeld();
    userCoinsQtyText_->refresh();
}

void PowerupBuyScreen::showHeld() {
    const UserProfile& profile = *globals().userProfile;
    powerUpUpdate_->updateText(std::to_string(isPoweupHint_ ? profile.remainingHints : profile.remainingPauses));
}

void PowerupBuyScreen::onBtnBuyPowerUpClick() {
    MusicController::playClickEffects();
    // With too few coins the shop opens instead and nothing is bought; the player has to press
    // again afterwards.
    if (offers::canPayOrOpenShop(coinsBuyCost_)) {
        buy(coinsBuyCost_);
    }
}

void PowerupBuyScreen::onBtnVideoAdClick() {
    MusicController::playClickEffects();
    offers::playVideo({*this, [this](bool isReward) { onVideoPop(isReward); }});
}

void PowerupBuyScreen::onVideoPop(bool isReward) {
    if (isReward) {
        buy(0);
    } else {
        // Without a reward nothing is granted, and the button is shown only if another video is
        // ready.
        videoSection_->setActive(offers::isVideoReady());
    }
}

void PowerupBuyScreen::buy(int cost) {
    if (isPoweupHint_) {
        AppManager::instance().buyHintWithCurrency(cost, CoinsBuyQty);
    } else {
        AppManager::instance().buyTimeFreezeWithCurrency(cost, CoinsBuyQty);
    }
    Node& icon = powerupIcon_->node();
    // A second purchase may come during the 1.8 seconds of the bounce. The running tween is
    // stopped and the scale put back to 1, or the new bounce would start from a distorted size.
    cancelTweens(icon);
    tween(icon.setScale(1)).punchScale(0.8F, 1.8s);
}

void PowerupBuyScreen::OnBtnBack() {
    MusicController::playClickEffects();
    pop();
}

}  // namespace pellow
