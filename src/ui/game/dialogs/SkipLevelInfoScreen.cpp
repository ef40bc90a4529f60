/*
 * Asks a yes-or-no question and answers through `pop`, with true for a skip that the player can
 * afford and false otherwise. The card takes no coins itself. A banner of its own follows the
 * opener's `topBannerRect` from `show` until `CleanUp`.
 */
#include "ui/game/dialogs/SkipLevelInfoScreen.h"

namespace pellow {

void SkipLevelInfoScreen::build() {
    const kit::Dialog frame = buildDialog("Skip level");
    msgText_ = &kit::paragraph(frame.body);
    const auto answers =
        kit::buttonRow(frame.body, {{"OnBtnBack", "No", kit::Red, [this] { OnBtnBack(); }},
                                    {"onBtnYesClick", "Yes", kit::Green, [this] { onBtnYesClick(); }}});
    answers[0]->setTextSize(kit::TextSize::Body);
    btnYes_ = &answers[1]->setTextSize(kit::TextSize::Body);

    topBannerRect_ = &node().spawn<BalanceBanner>("topBannerRect");
}

void SkipLevelInfoScreen::show(const SkipLevelInfoScreenData& data) {
    cost_ = data.cost;
    btnYes_->setCoins(std::to_string(cost_));
    msgText_->setText("Use " + std::to_string(cost_) + " coins to instantly skip this level.");
    Utillites::AnimateSmallScreen(node(), dialog());
    topBannerRect_->follow(data.topBannerRect);
    topBannerRect_->refresh();

    Node& balance = topBannerRect_->counter().node();
    cancelTweens(balance);
    // The balance stays invisible for 0.35 seconds and then fades in. The earlier tween is
    // cancelled first, as the dialog may be reopened quickly.
    tween(balance.setAlpha(0)).fadeTo(1, 0.2s).delay(0.35s);
}

void SkipLevelInfoScreen::onBtnYesClick() {
    MusicController::playClickEffects();
    if (offers::canPayOrOpenShop(cost_)) {
        // Shows the balance as it will be after payment, before the opener hears the answer: 500
        // coins and a cost of 120 show 380.
        topBannerRect_->counter().setCoins(offers::coins() - cost_);
        pop(true);
    }
}

void SkipLevelInfoScreen::OnBtnBack() {
    MusicController::playClickEffects();
    pop(false);
}

void SkipLevelInfoScreen::CleanUp() {
    GameDialog::CleanUp();
    topBannerRect_->follow({});
}

}  // namespace pellow
