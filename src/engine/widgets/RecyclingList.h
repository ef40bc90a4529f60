#pragma once

#include "engine/widgets/ScrollView.h"

namespace pellow {

/// A vertical list of rows of one height that holds nodes only for the rows in view, however many there are.
///
///     list.setRows(150, [this](Node& row) {
///         auto& name = kit::label(row);
///         return [this, &name](int index) { name.setText(players_[index].name); };
///     });
///     list.setCount(players_.size());
class RecyclingList : public ScrollView {
public:
    /// Shows the entry with this index in the row that it was made for.
    using FillRow = std::function<void(int index)>;
    /// Builds the parts of an empty row.
    using MakeRow = std::function<FillRow(Node& row)>;

    /// `padding` is the room around the rows as a whole.
    void setRows(float rowHeight, MakeRow make, float spacing = 0, Insets padding = {});
    /// Fills the rows in view again.
    void setCount(std::size_t count);
    int count() const { return count_; }
    void refresh();
    /// Puts a row at the top of the view (0), in the middle (0.5) or at the bottom (1), as far as the list allows.
    void scrollToRow(int index, float place = 0.5F, Seconds duration = {});
    /// The node that shows this entry now, or null.
    Node* rowNode(int index) const;

private:
    struct Row {
        Node* node;
        FillRow fill;
        int index = -1;
    };

    void onCreate() override;
    void layout() override;
    float rowTop(int index) const { return padding_.top + static_cast<float>(index) * (rowHeight_ + spacing_); }
    void showRowsInView();
    Row& freeRow();

    MakeRow make_;
    float rowHeight_ = 100;
    float spacing_ = 0;
    Insets padding_;
    int count_ = 0;
    std::vector<Row> rows_;
};

}  // namespace pellow
