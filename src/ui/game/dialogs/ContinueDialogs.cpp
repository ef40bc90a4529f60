/*
 * Runs an offer to play on, from its buttons to its answer. A screen's build() lays out the parts
 * through buildOffer(), and its show() then fills in gain and price through showOffer(). Buying, a
 * rewarded video and closing all end in answer(), which each screen turns into its own kind of
 * result. What is bought, and how, is left to pay().
 */
#include "ui/game/dialogs/ContinueDialogs.h"

#include "model/Globals.h"
#include "services/AppManager.h"

namespace pellow {

template <class Data>
void ContinueDialog<Data>::buildOffer(std::string title, std::string icon, std::string buyHandler) {
    // The base class depends on Data, so its members are found only through this->.
    const kit::Dialog frame = this->buildDialog(std::move(title), kit::Red);
    this->addCloseButton(frame);
    kit::icon(frame.body, std::move(icon), 200, kit::Gold.face);
    kit::paragraph(frame.body, "Keep your lines and play on!");
    btnBuy_ = &kit::button(frame.body, std::move(buyHandler), "", kit::Green, [this] { onBtnBuy(); });
    btnVideoAd_ = &offers::videoButton(frame.body, "", [this] { onBtnVideoAdClick(); });
    userCoinsQtyText_ = &this->node().template spawn<BalanceBanner>("Banner");
}

template <class Data>
void ContinueDialog<Data>::showOffer(const std::string& gain, int cost) {
    // Kept so that a press of the button charges the very price that is shown.
    cost_ = cost;
    btnBuy_->setText(gain).setCoins(std::to_string(cost));
    btnVideoAd_->setText(gain).node().setActive(offers::isVideoReady());
    userCoinsQtyText_->refresh();
}

template <class Data>
void ContinueDialog<Data>::onBtnBuy() {
    // With too few coins the shop opens and the offer stays unanswered, so the player can press
    // again afterwards.
    if (offers::canPayOrOpenShop(cost_)) {
        // Paid before the answer, since answering pops the dialog.
        pay(cost_);
        answer(true);
    }
}

template <class Data>
void ContinueDialog<Data>::onBtnVideoAdClick() {
    MusicController::playClickEffects();
    offers::playVideo({this->whileOpen(), [this](bool isReward) { onVideoPop(isReward); }});
}

template <class Data>
void ContinueDialog<Data>::onVideoPop(bool isReward) {
    if (isReward) {
        answer(true);
    } else {
        // Without a reward the offer stays open, and the button remains only if another video is
        // ready.
        btnVideoAd_->node().setActive(offers::isVideoReady());
    }
}

template <class Data>
void ContinueDialog<Data>::OnBtnBack() {
    MusicController::playClickEffects();
    answer(false);
}

// The template's bodies are in this file alone, and the header declares these two as extern. A
// dialog with another Data needs its line in both places.
template class ContinueDialog<OutOfMovesScreenData>;
template class ContinueDialog<OutOfTimeScreenData>;

// ---- Out of moves

void OutOfMovesScreen::build() {
    buildOffer("Out of moves", "gesture", "onBtnBuyMovesClick");
}

void OutOfMovesScreen::show(const OutOfMovesScreenData&) {
    showOffer("+" + std::to_string(globals().extraMovesValue) + " Moves", globals().extraMovesCost);
}

void OutOfMovesScreen::pay(int cost) {
    AppManager::instance().buyExtraMovesWithCurrency(cost);
}

void OutOfMovesScreen::answer(bool continued) {
    // The caller gets the number of moves itself, so 0 stands for a refusal.
    pop(continued ? globals().extraMovesValue : 0);
}

// ---- Out of time

void OutOfTimeScreen::build() {
    buildOffer("Out of time", "timer", "onBtnBuyTimeExtendClick");
}

void OutOfTimeScreen::show(const OutOfTimeScreenData&) {
    showOffer(std::to_string(AppManager::instance().getTimeExtendValue()) + " Secs", globals().timeExtendedCost);
}

void OutOfTimeScreen::pay(int cost) {
    AppManager::instance().buyTimeExtendWithCurrency(cost);
}

void OutOfTimeScreen::answer(bool continued) {
    pop(continued);
}

}  // namespace pellow
