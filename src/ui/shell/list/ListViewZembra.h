#pragma once

#include <vector>

#include "ui/kit/Frames.h"
#include "ui/shell/list/ListViewZembraItemComponent.h"

namespace pellow {

/// The general-purpose scrolling list; it fills its node. Every index is a place in `Items`, as shown.
///
///     list_ = &page.body.add<ListViewZembra>(ListRowLayout{.leftImage = true, .leftText2 = true, .button1 = true});
class ListViewZembra : public Component {
public:
    using Item = ListViewZembraItemDescription;

    enum class Order {
        ByFirstText,  ///< As a dictionary would; equal texts stay as they were added.
        AsAdded,      ///< For rankings and numbered rows.
    };

    explicit ListViewZembra(ListRowLayout layout, Order order = Order::ByFirstText) : layout_(layout), order_(order) {}

    const std::vector<Item>& Items() const { return items_; }
    /// Answers where the item has gone.
    int Add(Item item);
    void Clear();
    /// Fills the rows in view again; adding, clearing and selecting do so by themselves.
    void UpdateItems();

    /// Any number of rows can be selected. Selecting ticks the row's checkbox, if the player could.
    void Select(int index);
    void Deselect(int index);
    bool isSelected(int index) const { return selected_.at(index); }

    /// Whether selected rows, and the row under the finger, stand out.
    bool selectionEnabled = true;
    bool highlightEnabled = true;

    /// With the row's index and the button's label.
    Signal<int, const std::string&> onButton1Click;
    Signal<int, const std::string&> onButton2Click;
    Signal<int> onLeftImage1Click;

private:
    class Row;

    void onCreate() override;
    void layout() override;
    static void DefaultColoring(ListViewZembraItemComponent& component);
    void HighlightColoring(ListViewZembraItemComponent& component) const;
    void SelectColoring(ListViewZembraItemComponent& component) const;
    void onItemSelection(Item& item) const;
    void onItemDeselection(Item& item) const;
    void onItemToggle(int index, bool value);

    ListRowLayout layout_;
    Order order_;
    std::vector<Item> items_;
    std::vector<bool> selected_;
    RecyclingList* list_ = nullptr;
    bool stale_ = false;
};

}  // namespace pellow
