/*
 * Builds the frame that the developer's pages share: page() gives the body, console() divides it
 * into controls and output, and buttonGrid() fills the controls.
 */
#include "ui/dev/Parts.h"

namespace pellow::dev {

Node& page(Node& screen, std::string title, kit::Action onBack) {
    const kit::Page frame = kit::page(screen, std::move(title));
    kit::backButton(frame, "OnBtnBack", std::move(onBack));
    return frame.body;
}

void buttonGrid(Node& parent, int columns, const std::vector<kit::ButtonDef>& buttons) {
    Node& grid = kit::grid(parent, columns, kit::Target);
    for (const auto& [name, text, tone, action] : buttons) {
        kit::button(grid, name, text, tone, action).setTextSize(kit::TextSize::Small);
    }
}

Console console(Node& body, TextPane::Markup markup, float textSize) {
    body.add<Stack>(Axis::Vertical, StackStyle{.spacing = kit::Gap, .padding = Insets::all(kit::Margin), .fill = true});
    Node& controls = kit::column(body);
    // The output is added after the controls column, which puts it below; grow() then gives it the
    // height that is left.
    return {
        controls,
        kit::grow(kit::well(body).node()).setName("Output").add<TextPane>(markup, "Nothing to show yet.", textSize)};
}

}  // namespace pellow::dev
