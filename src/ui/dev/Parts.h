#pragma once

#include "ui/dev/TextPane.h"
#include "ui/kit/Kit.h"

// What the developer's pages have in common.
namespace pellow::dev {

/// A page with a back arrow. Answers its body.
Node& page(Node& screen, std::string title, kit::Action onBack);

/// Adds a grid of small buttons to a column.
void buttonGrid(Node& parent, int columns, const std::vector<kit::ButtonDef>& buttons);

struct Console {
    /// A column at the top, as high as what is put into it.
    Node& controls;
    /// Takes the rest of the page.
    TextPane& output;
};

/// `textSize` is that of the output's rows.
Console console(Node& body, TextPane::Markup markup, float textSize = kit::TextSize::Caption);

}  // namespace pellow::dev
