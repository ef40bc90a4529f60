/*
 * Shows a long list with a small pool of row nodes, bound to entries as they scroll into view. A
 * row's index is its binding, and -1 marks it as free. showRowsInView() frees rows that have left,
 * fills free ones for entries that have come in and hides the rest; it does nothing until
 * setRows() has supplied a builder.
 */
#include "engine/widgets/RecyclingList.h"

#include <algorithm>

namespace pellow {

void RecyclingList::onCreate() {
    ScrollView::onCreate();
    onScroll.connect(*this, [this] { showRowsInView(); });
}

void RecyclingList::setRows(float rowHeight, MakeRow make, float spacing, Insets padding) {
    for (const Row& row : std::exchange(rows_, {})) {
        row.node->setActive(false).destroy();
    }
    make_ = std::move(make);
    rowHeight_ = rowHeight;
    spacing_ = spacing;
    padding_ = padding;
    setCount(count_);
}

void RecyclingList::setCount(std::size_t count) {
    count_ = static_cast<int>(count);
    // rowTop(count_) is where one more row would start, so the spacing before it is taken off
    // again.
    content().setHeight(count_ > 0 ? rowTop(count_) - spacing_ + padding_.bottom : 0);
    refresh();
}

void RecyclingList::refresh() {
    for (Row& row : rows_) {
        // Unbinding makes showRowsInView() fill the row again even if it gets the same entry.
        row.index = -1;
    }
    showRowsInView();
}

void RecyclingList::scrollToRow(int index, float place, Seconds duration) {
    // With a view of 600, rows of 100 and place 0.5, the row's top lands 250 below the view's.
    scrollTo(rowTop(index) - (viewLength() - rowHeight_) * place, duration);
}

Node* RecyclingList::rowNode(int index) const {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [index](const Row& one) { return one.index == index; });
    // The check on the index keeps -1 from matching a free row.
    return index >= 0 && row != rows_.end() ? row->node : nullptr;
}

void RecyclingList::layout() {
    ScrollView::layout();
    showRowsInView();
}

// The reference holds only until the next row is added, which may move the vector's contents.
RecyclingList::Row& RecyclingList::freeRow() {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [](const Row& one) { return one.index < 0; });
    if (row != rows_.end()) {
        return *row;
    }
    Node& node =
        content().addChild("Row").dockTop(rowHeight_).setWidth(content().width() - padding_.left - padding_.right);
    FillRow fill = make_(node);
    return rows_.emplace_back(&node, std::move(fill));
}

void RecyclingList::showRowsInView() {
    if (!make_) {
        return;
    }
    const auto indexAt = [this](float y) {
        return static_cast<int>(std::floor((y - padding_.top) / (rowHeight_ + spacing_)));
    };
    const int first = std::max(indexAt(scroll()), 0);
    const int last = std::min(indexAt(scroll() + viewLength()), count_ - 1);
    // Rows are freed before any are requested, so the loop below reuses them and the pool grows
    // only when none is free.
    for (Row& row : rows_) {
        if (row.index < first || row.index > last) {
            row.index = -1;
        }
    }
    for (int index = first; index <= last; ++index) {
        // Rows already bound to an entry in view are left as they are, which keeps scrolling
        // cheap; refresh() is the way to refill them.
        if (!rowNode(index)) {
            Row& row = freeRow();
            row.index = index;
            row.node->setActive(true).setOffset({(padding_.left - padding_.right) / 2, -rowTop(index)});
            row.fill(index);
        }
    }
    for (const Row& row : rows_) {
        row.node->setActive(row.index >= 0);
    }
}

}  // namespace pellow
