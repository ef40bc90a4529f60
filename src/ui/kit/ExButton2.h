#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"

namespace pellow::kit {

/// A button without a face, such as a row of the settings: just an icon and a label, both on children of its node.
class ExButton2 : public Button {
public:
    ExButton2(Graphic& icon, Graphic& label, std::function<void()> action)
        : Button(std::move(action)), icon_(icon), label_(label) {}

    /// Fades the icon and the label to half while the button cannot be used.
    void setInteractable(bool interactable) override {
        for (Graphic* part : {&icon_, &label_}) {
            part->setAlpha(interactable ? 1 : 0.5F);
        }
        Button::setInteractable(interactable);
    }

private:
    Graphic& icon_;
    Graphic& label_;
};

}  // namespace pellow::kit
