#pragma once

#include "engine/input/Touchable.h"
#include "engine/scene/Node.h"

namespace pellow {

struct StackStyle {
    float spacing = 0;
    Insets padding;
    /// Where the children sit when there is room to spare, as an Anchor point.
    Vec2 gravity = Anchor::Center;
    /// The children of a column take its width, those of a row its height.
    bool fill = false;
    /// A column takes the height of its children, a row their width.
    bool fit = false;
};

/// Lines up the active children of its node: in a column from the top, or in a row from the left.
class Stack : public Component {
public:
    Stack(Axis axis, StackStyle style) : vertical_(axis == Axis::Vertical), style_(style) {}

    const StackStyle& style() const { return style_; }
    void setStyle(const StackStyle& style);

private:
    void layout() override;
    float along(Vec2 vector) const { return vertical_ ? vector.y : vector.x; }
    void setAlong(Node& target, float length) const;
    /// Sizes the children and answers the length that they take together.
    float measure(const std::vector<Node*>& children, Vec2 room) const;

    bool vertical_;
    StackStyle style_;
};

/// Its node takes a share of the length that is left over in a Stack.
struct Flexible : Component {
    explicit Flexible(float weight = 1) : weight(weight) {}
    float weight;
};

/// Its node keeps its own size in a Stack that fills.
struct KeepSize : Component {};

/// Places the active children of its node in equal cells, row by row from the top, and takes the height they need.
class GridLayout : public Component {
public:
    /// Cells with a width of 0 share the node's width.
    GridLayout(int columns, Vec2 cellSize, Vec2 spacing = {})
        : columns_(columns), cellSize_(cellSize), spacing_(spacing) {}

private:
    void layout() override;

    int columns_;
    Vec2 cellSize_;
    Vec2 spacing_;
};

/// Gives its node the height (Vertical) or the width (Horizontal) that the node's Text needs, up to a limit beyond
/// which the text shrinks.
class FitText : public Component {
public:
    explicit FitText(Axis axis, float limit = 1e9F) : axis_(axis), limit_(limit) {}

    void setLimit(float limit);

private:
    void layout() override;

    Axis axis_;
    float limit_;
};

}  // namespace pellow
