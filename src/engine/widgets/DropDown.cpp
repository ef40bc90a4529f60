/*
 * Builds a field with a label and an arrow, whose tap opens a list in a popup over the engine's
 * canvas. The popup covers the canvas, so a tap beside the list closes it, as does the back key. A
 * tap on an option closes the popup, selects, then raises onChanged.
 */
#include "engine/widgets/DropDown.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace pellow {
namespace {

constexpr float Padding = 28;
constexpr float OptionHeight = 110;
constexpr float MostOptionsInView = 6.5F;

}  // namespace

void DropDown::onCreate() {
    Button::onCreate();
    setAction([this] { open(); });
    node().add<Box>(style_.face, style_.radius);
    label_ = &node().spawn<Text>("Label", "", style_.textSize, Color::White, Align::MiddleLeft);
    label_->node().stretch({.left = Padding, .right = 3 * Padding});
    node().spawn<Icon>("Arrow", "expand_more").node().place(Anchor::Right, {-Padding / 2, 0}, {60, 60});
    select(0);
}

void DropDown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    select(0);
}

// An index out of range changes nothing. One in range needs label_, which onCreate sets.
void DropDown::select(int index) {
    if (index >= 0 && index < std::ssize(options_)) {
        selected_ = index;
        label_->setText(options_[index]);
    }
}

void DropDown::open() {
    Node& popup = engine().canvas().addChild("DropDown").stretch();
    popup_ = popup;
    popup.add<Touchable>().onClick.connect(*this, [this] { close(); });
    engine().keyboard().interceptBack(popup, [this] { close(); });

    const auto count = static_cast<float>(options_.size());
    const Rect field = node().worldRect();
    const Rect room = popup.rect();
    // Three options give 330 units; ten give 715, with the rest reached by scrolling.
    float height = OptionHeight * std::min(count, MostOptionsInView);
    // y grows upwards, so field.y is the field's lower edge. Where room runs out below, the list
    // moves up over the field.
    float bottom = std::max(field.y - height, room.y);
    if (upwards_) {
        bottom = field.y + field.height;
        // With 300 units above the field, a list of 715 shrinks to 300. The inner min keeps the
        // lower bound from passing the upper one when there are no options.
        height = std::clamp(room.y + room.height - bottom, std::min(height, OptionHeight), height);
    }
    Node& frame = popup.spawn<Box>("List", style_.face, style_.radius).setOutline(4, style_.highlight).node();
    frame.setSize({field.width, height});
    frame.setPosition({field.center().x, bottom + height / 2});

    auto& list = frame.add<ScrollView>();
    list.content().setHeight(OptionHeight * count);
    for (int index = 0; index < std::ssize(options_); ++index) {
        addOption(list.content(), index);
    }
    // Centres the selected row: for index 5 in a view of 715, the offset is 247.5, which puts the
    // row's middle, at 605, 357.5 into the view.
    list.scrollTo(OptionHeight * static_cast<float>(selected_) - height / 2 + OptionHeight / 2);
}

void DropDown::addOption(Node& list, int index) {
    Node& row = list.addChild("Option").dockTop(OptionHeight, OptionHeight * static_cast<float>(index));
    row.add<Box>(index == selected_ ? style_.highlight : Color::Clear, style_.radius);
    row.spawn<Text>("Label", options_[index], style_.textSize, Color::White, Align::MiddleLeft)
        .node()
        .stretch({.left = Padding, .right = Padding});
    row.add<Touchable>().onClick.connect(*this, [this, index] {
        close();
        select(index);
        onChanged.emit(index);
    });
}

void DropDown::close() {
    if (popup_) {
        popup_->destroy();
    }
}

}  // namespace pellow
