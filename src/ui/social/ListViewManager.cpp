/*
 * Fills a scrolling column with rows that are kept and used again from one filling to the next. A
 * filling runs in order: initListviewManager, then addItem for each row, then itemsCompleted. With
 * the delay on, rows past loadedItemCount wait in itemDescList_ until createNewItem shows them in
 * batches.
 */
#include "ui/social/ListViewManager.h"

#include "base/Log.h"
#include "model/UIGlobals.h"
#include "ui/kit/Frames.h"

namespace pellow {
namespace {

constexpr int BatchSize = 10;
constexpr Seconds BatchInterval = 0.25s;
constexpr float RowGap = 16;

}  // namespace

void ListViewManager::onCreate() {
    if (!isThemeDisable_) {
        node().add<Box>(uiGlobals().gameTheme.gameBackgroundColor);
    }
    view_ =
        kit::scrollColumn(node(), RowGap, {kit::Margin, kit::Gap, kit::Margin, kit::Gap}).getInParents<ScrollView>();
}

void ListViewManager::initListviewManager(int itemsCount, bool isDelayUsed) {
    Clear();
    isDelayUsed_ = isDelayUsed;
    // Both handlers go with the old filling, so the caller sets them after this call, and
    // OnLeftImageClick before addItem, because setData hands it to the row.
    OnRightBtnClick = {};
    OnLeftImageClick = {};
    itemDescList_.clear();
    itemIndex_ = 0;

    const int shown = isDelayUsed ? std::min(itemsCount, loadedItemCount) : itemsCount;
    // A pool that is already large enough makes this zero or negative, and createItems then adds
    // none.
    createItems(shown - static_cast<int>(itemList_.size()));
    for (int index = 0; index < std::ssize(itemList_); ++index) {
        itemList_[index]->node().setActive(index < shown);
    }
}

void ListViewManager::addItem(ListViewItemDesc item) {
    if (isDelayUsed_ && itemIndex_ >= loadedItemCount) {
        itemDescList_.push_back(std::move(item));
    } else {
        setData(item);
    }
}

void ListViewManager::itemsCompleted() {
    refreshListViewScroll();
    if (isDelayUsed_) {
        start(createNewItem());
    }
}

void ListViewManager::createItems(int noOfItems) {
    for (int i = 0; i < noOfItems; ++i) {
        auto& row = view_->content().spawn<ListviewItem>("Row", template_);
        row.onRightBtnClick = {*this, [this](const auto& text, const auto& key) { OnRightBtnClick(text, key); }};
        itemList_.push_back(&row);
    }
}

void ListViewManager::setData(const ListViewItemDesc& item) {
    createItems(itemIndex_ + 1 - static_cast<int>(itemList_.size()));
    ListviewItem& row = *itemList_[itemIndex_];
    row.node().setActive(true);
    row.indexNo = itemIndex_++;
    row.onLeftBtnClick = OnLeftImageClick;
    row.fill(item);
    if (!isThemeDisable_) {
        row.applyTheme();
    }
}

Routine ListViewManager::createNewItem() {
    while (!itemDescList_.empty()) {
        // 25 waiting rows come as 10, 10 and 5, with a wait of 0.25 s before each batch.
        co_await wait(BatchInterval);
        try {
            for (int i = 0; i < BatchSize && !itemDescList_.empty(); ++i) {
                setData(itemDescList_.front());
                // Taken off only now, as setData reads the description in place.
                itemDescList_.pop_front();
            }
        } catch (const std::exception& error) {
            logError("ListView: createNewItem: e: {}", error.what());
            co_return;
        }
    }
}

}  // namespace pellow
