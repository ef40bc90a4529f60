#pragma once

#include <deque>

#include "engine/widgets/ScrollView.h"
#include "ui/social/ListviewItem.h"

namespace pellow {

/// The scrolling list of the rankings and the daily challenges. It fills its node, and keeps a pool of rows that only
/// grows.
///
///     list.initListviewManager(players.size(), true);
///     list.OnLeftImageClick = {*this, [](const std::string& userId) { ... }};
///     for (const auto& player : players) { list.addItem({...}); }
///     list.itemsCompleted();
class ListViewManager : public Component {
public:
    /// How many rows are filled at once in delayed mode.
    static constexpr int loadedItemCount = 20;

    /// A list takes the game's own colours unless it is asked to follow the board's theme.
    explicit ListViewManager(RowTemplate rowTemplate = RowTemplate::Player, bool isThemeDisable = true)
        : template_(rowTemplate), isThemeDisable_(isThemeDisable) {}

    /// Prepares the list for this many rows, and clears both handlers. With `isDelayUsed`, the rows beyond the first
    /// screenful are filled a few at a time, so that no frame is long.
    void initListviewManager(int itemsCount, bool isDelayUsed);
    void addItem(ListViewItemDesc item);
    void itemsCompleted();
    /// Stops the delayed filling; the rows stay as they are.
    void Clear() { stopRoutines(); }
    void refreshListViewScroll() { view_->scrollTo(0); }

    /// In display order, the hidden ones included.
    const std::vector<ListviewItem*>& itemList() const { return itemList_; }
    /// How many rows have been filled since the preparation.
    int itemIndex() const { return itemIndex_; }
    ScrollView& view() const { return *view_; }

    /// Gets the button's label, or a level button's number, and the row's key.
    Callback<const std::string&, const std::string&> OnRightBtnClick;
    /// Gets the row's key.
    Callback<const std::string&> OnLeftImageClick;

private:
    void onCreate() override;
    void createItems(int noOfItems);
    void setData(const ListViewItemDesc& item);
    Routine createNewItem();

    RowTemplate template_;
    bool isThemeDisable_;
    ScrollView* view_ = nullptr;
    std::vector<ListviewItem*> itemList_;
    std::deque<ListViewItemDesc> itemDescList_;
    int itemIndex_ = 0;
    bool isDelayUsed_ = false;
};

}  // namespace pellow
