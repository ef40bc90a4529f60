#pragma once

#include <deque>

#include "base/Log.h"
#include "engine/widgets/ScrollView.h"
#include "model/UIGlobals.h"
#include "ui/kit/Frames.h"

namespace pellow {

/// A scrolling list that fills its node, and fills a pool of rows, which only grows, from their descriptions.
///
///     list.initListviewManager(players.size(), true);
///     list.OnLeftImageClick = {*this, [](const std::string& userId) { ... }};
///     for (const auto& player : players) { list.addItem({...}); }
///     list.itemsCompleted();
template <class Row, class Desc>
class PooledList : public Component {
public:
    /// How many rows are filled at once in delayed mode.
    static constexpr int loadedItemCount = 20;

    /// A list takes the game's own colours unless it is asked to follow the board's theme.
    explicit PooledList(bool isThemeDisable = true) : isThemeDisable_(isThemeDisable) {}

    /// Prepares the list for this many rows, and clears both handlers. With `isDelayUsed`, the rows beyond the first
    /// screenful are filled a few at a time, so that no frame is long.
    void initListviewManager(int itemsCount, bool isDelayUsed) {
        stopRoutines();
        isDelayUsed_ = isDelayUsed;
        OnRightBtnClick = {};
        OnLeftImageClick = {};
        itemDescList_.clear();
        itemIndex_ = 0;
        view_->node().setHidden(false);

        const int shown = isDelayUsed ? std::min(itemsCount, loadedItemCount) : itemsCount;
        createItems(shown - static_cast<int>(itemList_.size()));
        for (int index = 0; index < std::ssize(itemList_); ++index) {
            itemList_[index]->node().setActive(index < shown);
        }
    }

    void addItem(Desc item) {
        if (isDelayUsed_ && itemIndex_ >= loadedItemCount) {
            itemDescList_.push_back(std::move(item));
        } else {
            setData(item);
        }
    }

    void itemsCompleted() {
        refreshListViewScroll();
        start(createNewItem());
    }

    void refreshListViewScroll() { view_->scrollTo(0); }

    /// In display order, the hidden ones included.
    const std::vector<Row*>& itemList() const { return itemList_; }
    /// How many rows have been filled since the preparation.
    int itemIndex() const { return itemIndex_; }
    ScrollView& view() const { return *view_; }

    /// Gets the button's label, or a level button's number, and the row's key.
    Callback<const std::string&, const std::string&> OnRightBtnClick;
    /// Gets the row's key.
    Callback<const std::string&> OnLeftImageClick;

private:
    static constexpr int BatchSize = 10;
    static constexpr Seconds BatchInterval = 0.25s;
    static constexpr float RowGap = 16;

    virtual Row& createSingelItem(Node& contentPanel) = 0;

    void onCreate() override {
        if (!isThemeDisable_) {
            // The rows stand on the themed page, as cards of their own.
            node().template add<Box>(Color::Clear);
        }
        Node& content = kit::scrollColumn(node(), RowGap, {kit::Margin, kit::Gap, kit::Margin, kit::Gap});
        view_ = content.getInParents<ScrollView>();
    }

    void createItems(int noOfItems) {
        try {
            for (int i = 0; i < noOfItems; ++i) {
                Row& row = createSingelItem(view_->content());
                row.onRightBtnClick = {*this,
                                       [this](const auto& text, const auto& key) { OnRightBtnClick(text, key); }};
                itemList_.push_back(&row);
            }
        } catch (const std::exception&) {
            logError("new components Instantiate error");
        }
    }

    void setData(const Desc& item) {
        createItems(itemIndex_ + 1 - static_cast<int>(itemList_.size()));
        Row& row = *itemList_.at(itemIndex_);
        row.node().setActive(true);
        row.indexNo = itemIndex_++;
        row.onLeftBtnClick = OnLeftImageClick;
        row.fill(item);
        if (!isThemeDisable_) {
            row.applyTheme();
        }
    }

    Routine createNewItem() {
        while (!itemDescList_.empty()) {
            co_await wait(BatchInterval);
            try {
                for (int i = 0; i < BatchSize && !itemDescList_.empty(); ++i) {
                    setData(itemDescList_.front());
                    itemDescList_.pop_front();
                }
            } catch (const std::exception& error) {
                logError("ListView: createNewItem: e: {}", error.what());
                co_return;
            }
        }
    }

    bool isThemeDisable_;
    ScrollView* view_ = nullptr;
    std::vector<Row*> itemList_;
    std::deque<Desc> itemDescList_;
    int itemIndex_ = 0;
    bool isDelayUsed_ = false;
};

}  // namespace pellow
