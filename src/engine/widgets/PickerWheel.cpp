/*
 * Shows a column of texts in which the one at the middle of the view is selected. layout() docks
 * the items so that a scroll of i times itemHeight_ centres item i, and the snap has the same
 * step. showTurn() derives fade, scale and selected_ from the scroll, after each layout and on
 * each scroll signal.
 */
#include "engine/widgets/PickerWheel.h"

#include "base/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace pellow {

void PickerWheel::onCreate() {
    ScrollView::onCreate();
    setSnap(itemHeight_);
    onScroll.connect(*this, [this] { showTurn(); });
}

void PickerWheel::setItems(const std::vector<std::string>& items) {
    content().destroyChildren();
    items_.clear();
    for (const std::string& text : items) {
        const int index = static_cast<int>(items_.size());
        // The item keeps its whole place on the wheel, to be tapped; only its text shrinks away from the middle.
        Node& item = content().addChild(node().name() + ":" + text);
        item.add<Button>([this, index] { select(index, 0.2s); });
        item.spawn<Text>("Text", text, textSize_).node().stretch();
        items_.push_back(&item);
    }
    layout();
}

int PickerWheel::settled() const {
    const int last = std::max(static_cast<int>(items_.size()) - 1, 0);
    // Reads where the scroll will come to rest, not where it is now, and gives 0 for an empty
    // wheel.
    return std::clamp(roundToInt(restingScroll() / itemHeight_), 0, last);
}

void PickerWheel::select(int index, Seconds duration) {
    layout();
    scrollTo(static_cast<float>(index) * itemHeight_, duration);
}

void PickerWheel::layout() {
    // Half a view is left free at both ends so that the first and last items can reach the middle.
    // Five items of 60 in a view of 300 need 540, which leaves 240 to scroll, or 4 items.
    float center = viewLength() / 2;
    for (Node* item : items_) {
        item->dockTop(itemHeight_, center).setPivot(Anchor::Center);
        center += itemHeight_;
    }
    content().setHeight(center - itemHeight_ + viewLength() / 2);
    ScrollView::layout();
    showTurn();
}

void PickerWheel::showTurn() {
    const float turn = scroll() / itemHeight_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Distance counts in items and stops at 2.5, where the scale is 0.55 and the alpha 0.2.
        const float distance = std::min(std::abs(static_cast<float>(i) - turn), 2.5F);
        const float scale = 1 - 0.18F * distance;
        items_[i]->setAlpha(1 / (1 + 1.6F * distance));
        items_[i]->child(0).setScale(scale);
    }
    const int selected = std::clamp(roundToInt(turn), 0, std::max(static_cast<int>(items_.size()) - 1, 0));
    // Emits only when the index changes, so new texts at the same index are not reported.
    if (std::exchange(selected_, selected) != selected) {
        onChanged.emit(selected);
    }
}

}  // namespace pellow
