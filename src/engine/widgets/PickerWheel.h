#pragma once

#include <string>

#include "engine/widgets/ScrollView.h"

namespace pellow {

/// A wheel of texts, turned by dragging, by the mouse wheel or by tapping an item. The one in the middle is chosen.
class PickerWheel : public ScrollView {
public:
    PickerWheel(float itemHeight, float textSize) : itemHeight_(itemHeight), textSize_(textSize) {}

    void setItems(const std::vector<std::string>& items);
    /// The item in the middle now, which changes as the wheel turns.
    int selected() const { return selected_; }
    /// The item that the wheel is turning to; until it stops, others may pass the middle.
    int settled() const;
    void select(int index, Seconds duration = {});

    Signal<int> onChanged;

private:
    void onCreate() override;
    void layout() override;
    void showTurn();

    float itemHeight_;
    float textSize_;
    std::vector<Node*> items_;
    int selected_ = 0;
};

}  // namespace pellow
