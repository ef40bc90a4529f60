/*
 * Builds two dialogs, one announcing new levels and one offering coins for a video. Each keeps the
 * caller's callback from Init and runs it when it closes. The first reports whether Play was
 * tapped, the second only that it is done.
 */
#include "ui/ads/HomeOffers.h"

#include "services/AppManager.h"
#include "ui/ads/Prize.h"

namespace pellow {

// ---- NewLevelsScreen

void NewLevelsScreen::build() {
    Node& body = buildCard(kit::Violet);
    setTitle("New Levels!");
    kit::picture(body, "gift", 280);
    addMessage().setText("Fresh puzzles have arrived.\nPick up where you left off!");
    kit::button(body, "OnPlayBtnClick", "Play", kit::Green, [this] { OnPlayBtnClick(); });
    addCloseButton();
}

void NewLevelsScreen::Init(const NewLevelsScreenData& data) {
    onPop_ = data.onPop;
    setDialogSize(card().panel);
}

void NewLevelsScreen::pop(bool showLevels) {
    // Emptying onPop_ before the call means that a callback leading back here cannot be run twice.
    answer([&] { std::exchange(onPop_, {})(showLevels); });
}

// ---- OfferScreen

void OfferScreen::build() {
    Node& body = buildCard(kit::Gold);
    setTitle("Special Offer");
    prize_ = &body.spawn<Prize>("Prize");
    addMessage().setText("Watch a short video\nand these coins are yours.");
    kit::button(body, "OnBtnOfferClcik", "Watch", kit::Green, [this] { OnBtnOfferClcik(); }).setIcon("smart_display");
    addCloseButton();
}

void OfferScreen::Init(const offerScreenData& data) {
    onPop_ = data.onPop;
    const auto reward = AppManager::instance().getReward(RewardTypes::OFFERWALL);
    // A reward of 25 hints shows as "25", and without one the text falls back to 10. Nothing is
    // paid here.
    prize_->show(reward ? std::to_string(reward->hints) : "10");
}

void OfferScreen::CleanUp() {
    onPop_ = {};
    prize_->hide();
}

void OfferScreen::OnBtnOfferClcik() {
    MusicController::playClickEffects();
    // The offer closes when the video screen answers, as long as this opening still lasts.
    pushScreen(ScreenType::OfferWallManager, offerWallManagerData{{whileOpen(), [this] { pop(); }}});
}

void OfferScreen::OnBtnBack() {
    MusicController::playClickEffects();
    pop();
}

void OfferScreen::pop() {
    guarded("the offer's callback", onPop_);
    close();
}

}  // namespace pellow
