#pragma once

#include "engine/scene/Node.h"

namespace pellow {

/// Places the active children of its node in rows of seven, from the top and centred. Unlike a GridLayout it keeps its
/// node's size, and is told the size of its cells.
class WeekGrid : public Component {
public:
    static constexpr int Columns = 7;

    WeekGrid(Insets padding, Vec2 spacing) : padding_(padding), spacing_(spacing) {}

    static int rowsFor(int cells, int columns = Columns) { return std::max(1, (cells + columns - 1) / columns); }

    int count() const { return static_cast<int>(cells().size()); }
    /// The node's rectangle within the padding.
    Rect inner() const {
        const Rect rect = node().rect();
        return Rect::between(rect.min() + Vec2{padding_.left, padding_.bottom},
                             rect.max() - Vec2{padding_.right, padding_.top});
    }
    Vec2 cellSize() const { return cellSize_; }
    Vec2 spacing() const { return spacing_; }

    /// A change too small to see is ignored.
    void setCells(Vec2 cellSize, float horizontalSpacing) {
        constexpr float Tolerance = 0.1F;
        if ((cellSize - cellSize_).length() > Tolerance || std::abs(horizontalSpacing - spacing_.x) > Tolerance) {
            cellSize_ = cellSize;
            spacing_.x = horizontalSpacing;
            layoutChanged();
        }
    }

private:
    std::vector<Node*> cells() const {
        std::vector<Node*> found;
        for (const auto& child : node().children()) {
            if (child->active() && !child->doomed() && !child->ignoresLayout()) {
                found.push_back(child.get());
            }
        }
        return found;
    }

    void layout() override {
        const Vec2 pitch = cellSize_ + spacing_;
        const Vec2 first = inner().pointAt(Anchor::Top) - Vec2{pitch.x * (Columns - 1), cellSize_.y} / 2;
        int index = 0;
        for (Node* cell : cells()) {
            cell->setSize(cellSize_).setPosition(first + pitch * Vec2{index % Columns, -(index / Columns)});
            ++index;
        }
    }

    Insets padding_;
    Vec2 spacing_;
    Vec2 cellSize_{100, 100};
};

}  // namespace pellow
