#pragma once

#include "engine/motion/Tween.h"
#include "ui/kit/Basics.h"

namespace pellow {

/// A text on a dark pill that fades in, stays a while, fades out and destroys its node. It takes no touches.
class Notification : public Component {
public:
    void show(std::string message, Seconds remainingTime = 3s) {
        text_->setText(std::move(message));
        tween(node().setAlpha(0)).fadeTo(1, FadeTime);
        after(remainingTime, [this] { tween(node()).fadeTo(0, FadeTime).onComplete([this] { node().destroy(); }); });
    }

private:
    static constexpr Seconds FadeTime = 0.5s;
    static constexpr Vec2 Padding{36, 18};

    void onCreate() override {
        node().add<Box>(kit::CardColor, kit::Corner);
        text_ = &kit::label(node(), "", kit::TextSize::Small).setWrap();
        text_->node().stretch({.left = Padding.x, .right = Padding.x});
    }
    void layout() override {
        const float width = std::min(text_->preferredSize().x + 2, kit::ContentWidth - 2 * Padding.x);
        node().setSize(Vec2{width, text_->preferredHeight(width)} + Padding * 2);
    }

    Text* text_ = nullptr;
};

}  // namespace pellow
