/*
 * Builds its pictures and label once, hidden, and afterwards only sets the text and starts or
 * cancels the turning.
 */
#include "ui/ads/Prize.h"

#include "engine/motion/Tween.h"
#include "ui/kit/Basics.h"

namespace pellow {

void Prize::onCreate() {
    constexpr Vec2 HeapOffset{0, 45};
    node().setSize({480, 480});
    shine_ = &kit::picture(node(), "rays", 480).setColor(kit::Gold.face.withAlpha(0.6F)).node().setOffset(HeapOffset);
    kit::picture(node(), "coins_large", 280).node().setOffset(HeapOffset);
    amount_ = &kit::label(node(), "", kit::TextSize::Hero, kit::Gold.face);
    amount_->node().place(Anchor::Bottom);
    // Comes last because hide() needs shine_.
    hide();
}

void Prize::show(std::string amount) {
    node().setActive(true);
    amount_->setText(std::move(amount));
    // One turn ends at the angle it began with, so the loop shows no jump.
    tween(shine_->setRotation(0)).rotateTo(-360, 10s).ease(Ease::Linear).loop();
}

void Prize::hide() {
    cancelTweens(*shine_);
    node().setActive(false);
}

}  // namespace pellow
