/*
 * Sizes and places the children of a node in a column, a row or a grid, and fits a node to its
 * text. Stack and GridLayout pick children through the same filter, settle sizes first and only
 * then place them, because positions are worked out from final sizes. Setters that change the
 * outcome call layoutChanged() and leave the work to layout().
 */
#include "engine/widgets/Layout.h"

#include "engine/widgets/Text.h"

namespace pellow {
namespace {

// A child that is skipped here takes up neither a slot nor any spacing. The pointers are borrowed
// from the parent and serve a single layout pass.
std::vector<Node*> laidOutChildren(const Node& parent) {
    std::vector<Node*> children;
    for (const auto& child : parent.children()) {
        if (child->active() && !child->ignoresLayout() && !child->doomed()) {
            children.push_back(child.get());
        }
    }
    return children;
}

void placeIn(Node& node, const Rect& cell) {
    node.setPosition(cell.pointAt(node.pivot()));
}

Rect padded(const Rect& rect, const Insets& padding) {
    return Rect::between(rect.min() + Vec2{padding.left, padding.bottom},
                         rect.max() - Vec2{padding.right, padding.top});
}

}  // namespace

void Stack::setStyle(const StackStyle& style) {
    style_ = style;
    layoutChanged();
}

void Stack::setAlong(Node& target, float length) const {
    vertical_ ? target.setHeight(length) : target.setWidth(length);
}

float Stack::measure(const std::vector<Node*>& children, Vec2 room) const {
    // The max keeps an empty list from wrapping the unsigned count below zero: three children at
    // spacing 10 give 20, one or none gives 0.
    float length = style_.spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    float weights = 0;
    for (Node* child : children) {
        // The size across is set before layoutNow(), so a child whose length depends on it, such
        // as a wrapped text with FitText, measures against the right width.
        if (style_.fill && !child->get<KeepSize>()) {
            vertical_ ? child->setWidth(room.x) : child->setHeight(room.y);
        }
        // With `fit` the stack's length comes from its children, so there is no spare length to
        // share and flexible children are measured like the others.
        if (const auto* flexible = child->get<Flexible>(); flexible && !style_.fit) {
            weights += flexible->weight;
        } else {
            child->layoutNow();
            length += along(child->size());
        }
    }
    if (weights <= 0) {
        return length;
    }
    // In a room of 500 with 200 already taken, weights 1 and 2 receive 100 and 200. If the fixed
    // children overflow the room, flexible ones get 0.
    const float spare = std::max(along(room) - length, 0.0F);
    for (Node* child : children) {
        if (const auto* flexible = child->get<Flexible>()) {
            setAlong(*child, spare * flexible->weight / weights);
            child->layoutNow();
        }
    }
    return length + spare;
}

void Stack::layout() {
    const auto children = laidOutChildren(node());
    const Insets& padding = style_.padding;
    const float length = measure(children, padded(node().rect(), padding).size());
    if (style_.fit) {
        setAlong(node(), length + along({padding.left + padding.right, padding.top + padding.bottom}));
    }

    // The rect is read again because `fit` may just have changed the node's size.
    const Rect area = padded(node().rect(), padding);
    // A column starts at its upper end and steps down, as y grows upward. With an area from 0 to
    // 500, a length of 200 and gravity 0.5, the cursor starts at 150 + 200 = 350.
    float cursor = along(area.min()) + (along(area.size()) - length) * along(style_.gravity) + (vertical_ ? length : 0);
    for (Node* child : children) {
        const Vec2 size = child->size();
        const Vec2 across = area.min() + (area.size() - size) * style_.gravity;
        const Vec2 corner = vertical_ ? Vec2{across.x, cursor - size.y} : Vec2{cursor, across.y};
        placeIn(*child, Rect::between(corner, corner + size));
        cursor += (along(size) + style_.spacing) * (vertical_ ? -1.0F : 1.0F);
    }
}

void GridLayout::layout() {
    const auto children = laidOutChildren(node());
    const int count = static_cast<int>(children.size());
    const auto columns = static_cast<float>(columns_);
    // Adding one spacing before dividing makes up for the last column having no gap after it: 4
    // columns in 430 with spacing 10 give (430 + 10) / 4 - 10 = 100.
    const Vec2 cell{cellSize_.x > 0 ? cellSize_.x : (node().width() + spacing_.x) / columns - spacing_.x, cellSize_.y};
    const Vec2 step = cell + spacing_;
    // Rows are rounded up, so 7 children in 3 columns take 3 rows. Without children the height
    // comes to minus one spacing, hence the max below.
    const Vec2 extent = step * Vec2{columns_, (count + columns_ - 1) / columns_} - spacing_;
    node().setHeight(std::max(extent.y, 0.0F));

    const Vec2 topLeft = node().rect().pointAt(Anchor::Top) - Vec2{extent.x / 2, 0};
    for (int i = 0; i < count; ++i) {
        // The corner is the lower left one, so a cell's height is taken off as well as the rows
        // above it.
        const Vec2 corner = topLeft + step * Vec2{i % columns_, -(i / columns_)} - Vec2{0, cell.y};
        placeIn(children[i]->setSize(cell), Rect::between(corner, corner + cell));
    }
}

void FitText::setLimit(float limit) {
    // Setting the same limit again causes no new layout.
    if (std::exchange(limit_, limit) != limit) {
        layoutChanged();
    }
}

void FitText::layout() {
    const Text* text = node().get<Text>();
    if (!text) {
        return;
    }
    // Rounded up, so that the text never finds its node a hair too small.
    if (axis_ == Axis::Vertical) {
        node().setHeight(std::min(std::ceil(text->preferredHeight(node().width())) + 1, limit_));
    } else {
        node().setWidth(std::min(std::ceil(text->preferredSize().x) + 1, limit_));
    }
}

}  // namespace pellow
