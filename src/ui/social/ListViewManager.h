#pragma once

#include "ui/social/ListviewItem.h"
#include "ui/social/PooledList.h"

namespace pellow {

/// The list of the rankings and the daily challenges.
class ListViewManager : public PooledList<ListviewItem, ListViewItemDesc> {
public:
    explicit ListViewManager(RowTemplate rowTemplate = RowTemplate::Player, bool isThemeDisable = true)
        : PooledList(isThemeDisable), template_(rowTemplate) {}

    /// Stops the delayed filling; the rows stay as they are.
    void Clear() { stopRoutines(); }

private:
    ListviewItem& createSingelItem(Node& contentPanel) override {
        return contentPanel.spawn<ListviewItem>("Row", template_);
    }

    RowTemplate template_;
};

}  // namespace pellow
