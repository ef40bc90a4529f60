/*
 * Builds text fields, a drop-down and a picker wheel from engine widgets, dressed in the kit's
 * colours and sizes. The single-line and the multi-line field share one helper, which picks the
 * text size from the line mode. Each function adds its nodes under the given parent and answers a
 * reference to the widget rather than to its node.
 */
#include "ui/kit/Inputs.h"

namespace pellow::kit {
namespace {

constexpr float FieldHeight = 130;
constexpr float FieldCorner = 32;

// The name goes on the well's own node, which also carries the TextInput, so the box and the input
// are found as one node.
TextInput& field(Node& parent, std::string name, const std::string& placeholder, float height, bool multiline) {
    Node& node =
        well(parent, FieldCorner).setOutline(4, CardEdge).node().setName(std::move(name)).setSize({760, height});
    const TextInput::Style style{.textSize = multiline ? TextSize::Small : TextSize::Body,
                                 .text = TextColor,
                                 .placeholder = QuietText.withAlpha(0.6F),
                                 .padding = 32,
                                 .multiline = multiline};
    return node.add<TextInput>(style).setPlaceholder(placeholder);
}

}  // namespace

TextInput& input(Node& parent, std::string name, const std::string& placeholder) {
    return field(parent, std::move(name), placeholder, FieldHeight, false);
}

TextInput& textArea(Node& parent, std::string name, const std::string& placeholder, float height) {
    return field(parent, std::move(name), placeholder, height, true);
}

DropDown& dropDown(Node& parent, std::string name, std::vector<std::string> options) {
    const DropDown::Style style{
        .face = WellColor, .highlight = Blue.face, .radius = FieldCorner, .textSize = TextSize::Small};
    return parent.addChild(std::move(name)).setSize({480, Target}).add<DropDown>(std::move(options), style);
}

PickerWheel& picker(Node& parent, std::string name, const std::vector<std::string>& items, Vec2 size) {
    // The frame is left unnamed; the name belongs to the child that holds the wheel, because the
    // items' tap names are made from it.
    Node& frame = well(parent).node().setSize(size);
    // At the default width of 280 the plate is 280 - 24 = 256 wide. Its height is the same Target
    // that the wheel is given below, so the two have to change together.
    frame.spawn<Box>("Chosen", Blue.face, FieldCorner).node().setSize({size.x - Gap, Target});
    auto& wheel = frame.addChild(std::move(name)).stretch().add<PickerWheel>(Target, TextSize::Title);
    wheel.setItems(items);
    return wheel;
}

}  // namespace pellow::kit
