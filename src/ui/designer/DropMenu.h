#pragma once

#include <string>
#include <vector>

#include "ui/kit/Buttons.h"

namespace pellow {

/// A column of buttons that slides out from under the top right of the header, and back by itself after a while.
class DropMenu : public Component {
public:
    /// Top to bottom. `init` gives it its caption and its action.
    void addButton(std::string name, std::string icon, kit::Tone tone);
    /// Changes nothing when there are too few buttons.
    void init(const std::vector<std::string>& buttonNames, const std::vector<kit::Action>& buttonClickCallbacks);

    bool isOpen() const { return isOpen_; }
    void unfold();
    void unfold(Seconds autoFoldInterval);
    void fold();
    /// Lets the buttons drop into their places one after another.
    void unfoldAnim();

private:
    void onCreate() override;
    Routine autoFold(Seconds delay);
    void slideTo(float y, Seconds duration);

    std::vector<kit::ExButton*> buttons_;
    Seconds autoFoldInterval_ = 5s;
    bool isOpen_ = false;
};

}  // namespace pellow
