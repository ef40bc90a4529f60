#include "ui/game/dialogs/BalanceBanner.h"

#include <cmath>

#include "ui/game/GameUIManager.h"
#include "ui/game/hud/HudView.h"
#include "ui/kit/Kit.h"

namespace pellow {
namespace {

/// Banners and screens are only ever scaled evenly. A screen grows in from nothing, so this is never quite 0.
float worldScale(const Node& node) {
    const Vec2 unit = node.toWorld({1, 0}) - node.worldPosition();
    return std::max(std::hypot(unit.x, unit.y), 0.001F);
}

}  // namespace

void BalanceBanner::onCreate() {
    // It follows the place of the HUD's banner.
    setNeedsFrames(false);
    counter_ = &kit::coinCounter(node().dockTop(kit::HeaderHeight));
    counter_->node().get<Box>()->setColor(kit::CardColor);
    HudView::placeCoins(counter_->node());
    // In place of the plus sign at the end of the HUD's counter.
    kit::spacer(counter_->node(), 34);
    if (auto* hud = GameUIManager::find()) {
        follow(*hud->bars().topBanner);
    }
}

void BalanceBanner::refresh() {
    counter_->showPlayersCoins();
}

void BalanceBanner::follow(Weak<Node> banner) {
    gameTopBannerRect_ = std::move(banner);
    align();
}

void BalanceBanner::align() {
    if (const Node* banner = gameTopBannerRect_.get()) {
        node()
            .setAnchor(Anchor::Center)
            .setPivot(banner->pivot())
            .setSize(banner->size())
            .setRotation(banner->rotation())
            .setScale(worldScale(*banner) / worldScale(*node().parent()))
            .setWorldPosition(banner->worldPosition());
    }
}

}  // namespace pellow
