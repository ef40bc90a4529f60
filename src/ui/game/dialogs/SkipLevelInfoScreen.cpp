#include "ui/game/dialogs/SkipLevelInfoScreen.h"

#include <cmath>

namespace pellow {
namespace {

/// Banners and screens are only ever scaled evenly. A screen grows in from nothing, so this is never quite 0.
float worldScale(const Node& node) {
    const Vec2 unit = node.toWorld({1, 0}) - node.worldPosition();
    return std::max(std::hypot(unit.x, unit.y), 0.001F);
}

}  // namespace

void SkipLevelInfoScreen::build() {
    const kit::Dialog frame = buildDialog("Skip level");
    msgText_ = &kit::paragraph(frame.body);
    const auto answers =
        kit::buttonRow(frame.body, {{"OnBtnBack", "No", kit::Red, [this] { OnBtnBack(); }},
                                    {"onBtnYesClick", "Yes", kit::Green, [this] { onBtnYesClick(); }}});
    answers[0]->setTextSize(kit::TextSize::Body);
    btnYes_ = &answers[1]->setTextSize(kit::TextSize::Body);

    topBannerRect_ = &node().addChild("topBannerRect").dockTop(kit::HeaderHeight);
    coinsTxt_ = &offers::balance(*topBannerRect_);
}

void SkipLevelInfoScreen::show(const SkipLevelInfoScreenData& data) {
    cost_ = data.cost;
    gameTopBannerRect_ = data.topBannerRect;
    btnYes_->setCoins(std::to_string(cost_));
    msgText_->setText("Use " + std::to_string(cost_) + " coins to instantly skip this level.");
    Utillites::AnimateSmallScreen(node(), dialog());
    alignBanner();

    Node& balance = coinsTxt_->setCoins(offers::coins()).node();
    cancelTweens(balance);
    tween(balance.setAlpha(0)).fadeTo(1, 0.2s).delay(0.35s);
}

void SkipLevelInfoScreen::alignBanner() {
    if (const Node* banner = gameTopBannerRect_.get()) {
        topBannerRect_->setAnchor(Anchor::Center)
            .setPivot(banner->pivot())
            .setSize(banner->size())
            .setRotation(banner->rotation())
            .setScale(worldScale(*banner) / worldScale(node()))
            .setWorldPosition(banner->worldPosition());
    }
}

void SkipLevelInfoScreen::onBtnYesClick() {
    MusicController::playClickEffects();
    if (offers::canPayOrOpenShop(cost_, {*this, [this](bool) { coinsTxt_->setCoins(offers::coins()); }})) {
        coinsTxt_->setCoins(offers::coins() - cost_);
        pop(true);
    }
}

void SkipLevelInfoScreen::OnBtnBack() {
    MusicController::playClickEffects();
    pop(false);
}

void SkipLevelInfoScreen::CleanUp() {
    GameDialog::CleanUp();
    gameTopBannerRect_ = {};
}

}  // namespace pellow
