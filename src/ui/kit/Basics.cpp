/*
 * Builds the plain pieces that screens are put together from, each as a child node that is sized
 * at once and returned for further chaining. Sizes are mostly read from the parent at the time of
 * the call, so a parent needs its width before its children are added. word and paragraph start
 * from label and column serves cardColumn, so a change to one of these reaches the others.
 */
#include "ui/kit/Basics.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Drawing.h"

namespace pellow::kit {
namespace {

constexpr float LineHeight = 1.3F;
/// How far a text that does not fit may shrink, before it ends in an ellipsis instead.
constexpr float LeastShare = 0.6F;

/// Covers its screen's place whatever the screen's scale, and no more, so that it leaves with a screen that is parked.
class Backdrop : public Box {
public:
    using Box::Box;

private:
    void onCreate() override { setNeedsFrames(false); }
    void onStart() override { cover(); }
    /// Follows the screen's scale.
    void lateUpdate() override { cover(); }

    // Divides by the parent's scale to cancel it: at scale 0.5 the node is made twice as wide as
    // the canvas and so still covers it exactly. The floor of 0.01 keeps a screen that grows from
    // nothing from dividing by zero.
    void cover() {
        const Vec2 canvas = engine().canvas().size();
        const float scale = std::max(node().parent()->scale().x, 0.01F);
        node().setSize(Vec2{canvas.x, canvas.y * 1.5F} / scale);
    }
};

void drawLink(Canvas& canvas, float from, float to, Color color) {
    canvas.line({from, 0}, {to, 0}, 24, color);
    canvas.fillCircle({from, 0}, 24, color);
    canvas.fillCircle({to, 0}, 24, color);
}

}  // namespace

// A size already below Caption becomes its own least size, so such a text never grows to meet the
// limit. The box is 1.3 times the text size high, so 50 gives 65.
Text& label(Node& parent, std::string text, float size, Color color, Align align) {
    Text& label = parent.spawn<Text>("Label", std::move(text), size, color, align);
    // Shrinking stops at the smallest size that reads, however large the text began.
    label.setMinSize(std::min(size, std::max(size * LeastShare, TextSize::Caption)));
    label.node().setSize({parent.width(), size * LineHeight});
    return label;
}

// FitText takes over the width that label set, while the height of one line stays.
Text& word(Node& parent, std::string text, float size, Color color, float maxWidth) {
    Text& word = label(parent, std::move(text), size, color);
    word.node().add<FitText>(Axis::Horizontal, maxWidth);
    return word;
}

// The width that label took from the parent is where the lines wrap; FitText changes only the
// height.
Text& paragraph(Node& parent, std::string text, float size, Color color, Align align, float maxHeight) {
    Text& paragraph = label(parent, std::move(text), size, color, align).setWrap();
    paragraph.node().add<FitText>(Axis::Vertical, maxHeight);
    return paragraph;
}

Icon& icon(Node& parent, std::string name, float size, Color color) {
    Icon& icon = parent.spawn<Icon>("Icon", std::move(name), color);
    icon.node().setSize({size, size});
    return icon;
}

Image& picture(Node& parent, std::string_view name, float size) {
    Image& image = parent.spawn<Image>(std::string(name), name);
    image.node().setSize({size, size});
    return image;
}

// The width is fixed here and handed on to the children by fill, while fit lets the height follow
// them.
Node& column(Node& parent, float spacing, Insets padding) {
    Node& column = parent.addChild("Column").setWidth(parent.width());
    column.add<Stack>(Axis::Vertical, StackStyle{.spacing = spacing, .padding = padding, .fill = true, .fit = true});
    return column;
}

Node& row(Node& parent, float height, float spacing, Vec2 gravity, float sidePadding) {
    Node& row = parent.addChild("Row").setSize({parent.width(), height});
    row.add<Stack>(
        Axis::Horizontal,
        StackStyle{.spacing = spacing, .padding = {.left = sidePadding, .right = sidePadding}, .gravity = gravity});
    return row;
}

// The cell width of 0 leaves the width to the layout, which shares out the grid's own.
Node& grid(Node& parent, int columns, float cellHeight, float spacing) {
    Node& grid = parent.addChild("Grid").setWidth(parent.width());
    grid.add<GridLayout>(columns, Vec2{0, cellHeight}, Vec2{spacing, spacing});
    return grid;
}

// Returns the child itself, so that the call can wrap an expression that goes on using the node.
Node& grow(Node& child, float weight) {
    return child.add<Flexible>(weight).node();
}

// Square, so that the same call parts the children of a row and of a column.
Node& spacer(Node& parent, float length) {
    return parent.addChild("Spacer").setSize({length, length});
}

Node& divider(Node& parent) {
    return parent.spawn<Box>("Divider", CardEdge).node().setSize({parent.width(), 3});
}

Box& card(Node& parent, float radius) {
    return parent.spawn<Box>("Card", CardColor, radius);
}

Box& well(Node& parent, float radius) {
    return parent.spawn<Box>("Well", WellColor, radius);
}

// The box sits on the column's own node and not on a child, so the surface follows the height that
// the column fits to and takes no place among its children.
Node& cardColumn(Node& parent, float spacing, Insets padding) {
    return column(parent, spacing, padding).setName("Card").add<Box>(CardColor, Corner).node();
}

// Goes behind its siblings, so it can be added after the content without hiding it or taking its
// touches.
Box& background(Node& node) {
    Box& box = node.spawn<Box>("Background").setGradient(BackgroundTop, BackgroundBottom);
    box.node().stretch().sendToBack().add<Touchable>();
    return box;
}

Box& backdrop(Node& screen, Color color) {
    Box& box = screen.spawn<Backdrop>("Backdrop", color);
    box.node().sendToBack().add<Touchable>();
    return box;
}

// The links run from -220 to 0 and from 80 to 220 about the centre, which leaves room for their
// round ends within the width of 500.
Node& logo(Node& parent) {
    Node& logo = parent.addChild("Logo").setSize({640, 260});
    label(logo, "Pellow", 170).node().place(Anchor::Top, {0, 10});
    auto& links = logo.spawn<Drawing>("Links", [](Canvas& canvas) {
        drawLink(canvas, -220, 0, Blue.face);
        drawLink(canvas, 80, 220, Gold.face);
    });
    links.node().setSize({500, 50}).setY(-100);
    return logo;
}

}  // namespace pellow::kit
