#pragma once

#include "ui/kit/Basics.h"

namespace pellow {

/// The badge on a powerup that shows how many are held, in one of three widths.
class PowerupsValueSpriteSelector : public Component {
public:
    /// For up to two, for three, and for more characters.
    static constexpr Vec2 sizeFor(std::size_t characters) {
        return {characters > 3 ? 99 : characters == 3 ? 75 : 55, 55};
    }

    void updateText(std::string text) {
        node().setSize(sizeFor(text.size()));
        text_->setText(std::move(text));
    }

private:
    void onCreate() override {
        node().add<Box>(kit::Red.face, Box::Round);
        text_ = &kit::label(node(), "", kit::TextSize::Caption);
        text_->node().stretch();
    }

    Text* text_ = nullptr;
};

}  // namespace pellow
