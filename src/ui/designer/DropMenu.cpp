/*
 * Runs the designer's drop-down menu, a panel that grows with each button and slides between a
 * folded and an unfolded offset. Buttons are added first, then init gives them captions and
 * actions. Both directions go through slideTo, which ends whatever movement or waiting was still
 * under way.
 */
#include "ui/designer/DropMenu.h"

#include "base/Log.h"
#include "engine/motion/Tween.h"

namespace pellow {
namespace {

constexpr float Width = 500;
constexpr float ButtonHeight = 120;
constexpr float DistBwButtons = ButtonHeight + kit::Gap;
constexpr Seconds TimePerUnitDist = 0.07590362s;
constexpr Seconds TimeStep = 0.05s;

float placeOf(std::size_t button) {
    return kit::Gap + DistBwButtons * static_cast<float>(button);
}

}  // namespace

void DropMenu::onCreate() {
    node().add<Box>(kit::CardColor, kit::Corner).setOutline(4, kit::CardEdge);
    node().add<Touchable>();
}

void DropMenu::addButton(std::string name, std::string icon, kit::Tone tone) {
    kit::ExButton& button = kit::button(node(), std::move(name), "", tone, {}).setIcon(std::move(icon), 56);
    button.node().dockTop(ButtonHeight, placeOf(buttons_.size()), kit::Gap);
    buttons_.push_back(&button);
    // Counts the new button already, so this is the place the next one would take. Two buttons
    // give 240 + 3 * Gap: both heights with a gap above, between and below. The same value as
    // offset is where fold() slides to, so the menu starts folded.
    const float height = placeOf(buttons_.size());
    node().place(Anchor::TopRight, {-kit::Gap, height}, {Width, height});
}

void DropMenu::init(const std::vector<std::string>& buttonNames, const std::vector<kit::Action>& buttonClickCallbacks) {
    if (buttons_.size() < std::max(buttonNames.size(), buttonClickCallbacks.size())) {
        return logError("You need to add more buttons to the Drop Menu");
    }
    for (std::size_t i = 0; i < buttonNames.size(); ++i) {
        buttons_[i]->setText(buttonNames[i]);
    }
    for (std::size_t i = 0; i < buttonClickCallbacks.size(); ++i) {
        // An empty action leaves the button's earlier one in place.
        if (buttonClickCallbacks[i]) {
            buttons_[i]->setAction(buttonClickCallbacks[i]);
        }
    }
}

void DropMenu::unfold() {
    slideTo(-kit::HeaderHeight - kit::Gap / 2, 0.3s);
    // Must follow slideTo, which stops the running routines and would end this wait as well.
    start(autoFold(autoFoldInterval_));
    isOpen_ = true;
}

void DropMenu::unfold(Seconds autoFoldInterval) {
    // Kept, so later calls without an interval use it too.
    autoFoldInterval_ = autoFoldInterval;
    unfold();
}

void DropMenu::fold() {
    slideTo(node().height(), 0.2s);
    isOpen_ = false;
}

void DropMenu::slideTo(float y, Seconds duration) {
    stopRoutines();
    cancelTweens(node());
    tween(node()).offsetTo({node().offset().x, y}, duration).ease(Ease::OutCubic);
}

Routine DropMenu::autoFold(Seconds delay) {
    co_await wait(delay);
    fold();
}

void DropMenu::unfoldAnim() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Node& button = buttons_[i]->node();
        // Docks the button at its final place just to read the offset, then moves it one step
        // above the first place.
        const Vec2 place = button.dockTop(ButtonHeight, placeOf(i), kit::Gap).offset();
        button.dockTop(ButtonHeight, placeOf(0) - DistBwButtons, kit::Gap);
        // The time grows with the distance: about 0.13 s for the first button, 0.20 s for the
        // second, 0.28 s for the third.
        tween(button).offsetTo(place, TimePerUnitDist * (i + 1) + TimeStep);
    }
}

}  // namespace pellow
