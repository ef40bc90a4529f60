#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "ui/kit/Look.h"

// Texts, pictures and containers. Each adds a child to `parent`; in a column, a row or a grid it is placed for you,
// and elsewhere it starts in the centre and you place its node.
namespace pellow::kit {

// A text shrinks to fit down to the smallest size, `TextSize::Caption`, and then ends in an ellipsis.

/// One line that shrinks to fit. It is as wide as the parent is now.
Text& label(Node& parent, std::string text = {}, float size = TextSize::Body, Color color = TextColor,
            Align align = Align::MiddleCenter);
/// One line that is as wide as its text, up to `maxWidth`: for rows.
Text& word(Node& parent, std::string text = {}, float size = TextSize::Body, Color color = TextColor,
           float maxWidth = ContentWidth);
/// Wrapped text that is as high as it needs to be, up to `maxHeight`.
Text& paragraph(Node& parent, std::string text = {}, float size = TextSize::Body, Color color = TextColor,
                Align align = Align::MiddleCenter, float maxHeight = 1e9F);

Icon& icon(Node& parent, std::string name, float size = 64, Color color = TextColor);
/// One of assets/pictures.
Image& picture(Node& parent, std::string_view name, float size);

/// Its children take its width, and it takes their height.
Node& column(Node& parent, float spacing = Gap, Insets padding = {});
/// Its children keep their sizes and gather at `gravity`; see `grow`.
Node& row(Node& parent, float height, float spacing = Gap, Vec2 gravity = Anchor::Center, float sidePadding = 0);
/// Cells of equal width; it takes the height of its rows.
Node& grid(Node& parent, int columns, float cellHeight, float spacing = Gap);
/// Lets a child of a row take the width that is left over.
Node& grow(Node& child, float weight = 1);
Node& spacer(Node& parent, float length);
Node& divider(Node& parent);

/// Plain surfaces, to be sized and filled by hand.
Box& card(Node& parent, float radius = Corner);
Box& well(Node& parent, float radius = Corner);
/// A card that is a column.
Node& cardColumn(Node& parent, float spacing = Gap, Insets padding = Insets::all(Gap));

/// Paints the game's background over the whole of `node`, and stops touches there.
Box& background(Node& node);
/// Darkens everything behind `screen` and stops touches, even while the screen is still growing in.
Box& backdrop(Node& screen, Color color = DimColor);

/// The game's name with its two lines of dots beneath.
Node& logo(Node& parent);

}  // namespace pellow::kit
