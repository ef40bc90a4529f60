/*
 * Keeps a list of items and shows them through a recycling list, whose row views are refilled as
 * they come to stand for other items. items_ and selected_ run in parallel, one flag for each
 * item, so both must change together. Adding or selecting marks the list stale, and the next
 * layout passes the new count on, while Clear empties the rows at once. Taps and ticks on a row
 * come back through onItemToggle, which changes the selection and so leads to a refill.
 */
#include "ui/shell/list/ListViewZembra.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"

namespace pellow {

/// Ties a row view to the item that it shows for now.
class ListViewZembra::Row : public Touchable {
public:
    explicit Row(ListViewZembra& list) : list_(list) {}

    void SetData(int index) {
        // An index past the end is ignored, and the row keeps the item it had.
        if (index < std::ssize(list_.items_)) {
            // Set before the view is filled, so that the row's signals carry the right index even
            // if filling throws.
            index_ = index;
            try {
                view_->SetData(list_.items_[index]);
            } catch (const std::exception& error) {
                logInfo("Exception in Set Data: Item index = {} Exception = {}", index, error.what());
            }
            // A reused row may still wear the colours of its former item.
            color(false);
        }
    }

    bool tappable() const override { return list_.layout_.checkbox; }

private:
    void onCreate() override {
        view_ = &node().addChild("Item").dockTop(0).add<ListViewZembraItemComponent>(list_.layout_);
        view_->onButton1Click.connect(*this,
                                      [this](const std::string& text) { list_.onButton1Click.emit(index_, text); });
        view_->onButton2Click.connect(*this,
                                      [this](const std::string& text) { list_.onButton2Click.emit(index_, text); });
        view_->onLeftImage1Click.connect(*this, [this] { list_.onLeftImage1Click.emit(index_); });
        view_->onCheckboxValueChanged.connect(*this, [this](bool value) { list_.onItemToggle(index_, value); });
        onDown.connect(*this, [this](const PointerEvent&) { color(true); });
        onUp.connect(*this, [this](const PointerEvent&) { color(false); });
        onClick.connect(*this, [this] {
            // Tapping anywhere on the row does the checkbox's work, but not for an item whose
            // checkbox is locked.
            if (list_.layout_.checkbox && list_.items_.at(index_).checkBoxInteractable) {
                list_.onItemToggle(index_, !list_.isSelected(index_));
            }
        });
    }

    void color(bool pressed) {
        // The colours are laid on in order and the last one wins, so a selected row keeps its
        // selection colour while pressed.
        DefaultColoring(*view_);
        if (pressed) {
            list_.HighlightColoring(*view_);
        }
        // The row may outlast its item after a Clear, and isSelected would throw on an index past
        // the end.
        if (index_ < std::ssize(list_.items_) && list_.isSelected(index_)) {
            list_.SelectColoring(*view_);
        }
    }

    ListViewZembra& list_;
    ListViewZembraItemComponent* view_ = nullptr;
    int index_ = 0;
};

void ListViewZembra::onCreate() {
    list_ = &kit::list(node());
    // Runs once for each row view; the function it returns fills that view with the item at a
    // given index.
    const auto makeRow = [this](Node& node) {
        return [&row = node.add<Row>(*this)](int index) { row.SetData(index); };
    };
    list_->setRows(layout_.height(), makeRow, kit::Gap, {kit::Margin, kit::Gap, kit::Margin, kit::Margin});
}

int ListViewZembra::Add(Item item) {
    // The upper bound puts an equal text behind its peers: a new "Bob" among "Ann", "Bob", "Cy"
    // gets index 2.
    const auto place = order_ == Order::AsAdded
                           ? items_.end()
                           : std::ranges::upper_bound(items_, item.leftText1, dictionaryLess, &Item::leftText1);
    // Worked out before the insertion, which makes the iterator invalid.
    const auto index = place - items_.begin();
    items_.insert(place, std::move(item));
    selected_.insert(selected_.begin() + index, false);
    UpdateItems();
    return static_cast<int>(index);
}

void ListViewZembra::Clear() {
    items_.clear();
    selected_.clear();
    list_->setCount(0);
}

// Put off until the frame's layout, so that adding a thousand items fills the rows once.
void ListViewZembra::UpdateItems() {
    stale_ = true;
    layoutChanged();
}

void ListViewZembra::layout() {
    // Lowering the flag keeps later layouts from refilling rows when nothing has changed.
    if (std::exchange(stale_, false)) {
        list_->setCount(items_.size());
    }
}

// ---- Colours

void ListViewZembra::DefaultColoring(ListViewZembraItemComponent& component) {
    component.setColors(kit::CardColor, kit::TextColor);
}

void ListViewZembra::HighlightColoring(ListViewZembraItemComponent& component) const {
    if (highlightEnabled) {
        component.setColors(kit::CardEdge, kit::TextColor);
    }
}

void ListViewZembra::SelectColoring(ListViewZembraItemComponent& component) const {
    if (selectionEnabled) {
        component.setColors(kit::Blue.edge, kit::TextColor);
    }
}

// ---- Selection

void ListViewZembra::Select(int index) {
    // The checked access also covers the unchecked one below, as both vectors have the same
    // length.
    selected_.at(index) = true;
    onItemSelection(items_[index]);
    UpdateItems();
}

void ListViewZembra::Deselect(int index) {
    selected_.at(index) = false;
    onItemDeselection(items_[index]);
    UpdateItems();
}

void ListViewZembra::onItemSelection(Item& item) const {
    if (layout_.checkbox && item.checkBoxInteractable) {
        item.isChecked = true;
    }
}

void ListViewZembra::onItemDeselection(Item& item) const {
    // Unticking ignores whether the checkbox is locked, unlike ticking, so a deselected row never
    // stays ticked.
    if (layout_.checkbox) {
        item.isChecked = false;
    }
}

void ListViewZembra::onItemToggle(int index, bool value) {
    if (value) {
        Select(index);
    } else {
        Deselect(index);
    }
}

}  // namespace pellow
