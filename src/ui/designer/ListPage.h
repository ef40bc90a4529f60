#pragma once

#include "ui/designer/DesignerScreens.h"
#include "ui/shell/list/ListViewZembra.h"

namespace pellow::designer {

using Row = ListViewZembraItemDescription;

/// The look of the designer's lists: a page with a row about the list's owner, the list, and a button beneath it.
class ListPage : public Component {
public:
    /// Rows go by their first text, unless the caller's order is the point, as in a ranking.
    ListPage(std::string title, ListRowLayout rows, kit::Action onBack,
             ListViewZembra::Order order = ListViewZembra::Order::ByFirstText);

    /// These two are for `build`. The header stays hidden until it is filled.
    void addHeader(ListRowLayout layout, kit::Action onImageClick);
    void addButton(std::string name, std::string text, kit::Tone tone, kit::Action action);

    /// Makes a row's first or second button call a handler of the screen with the row's index.
    template <class Screen>
    void onButton1(Screen& screen, void (Screen::*handler)(int)) {
        list_->onButton1Click.connect(screen, withIndex(screen, handler));
    }
    template <class Screen>
    void onButton2(Screen& screen, void (Screen::*handler)(int)) {
        list_->onButton2Click.connect(screen, withIndex(screen, handler));
    }

    ListViewZembra& list() const { return *list_; }
    /// The id that a row was given as its `hiddenField1`.
    std::string idAt(int index) const { return list_->Items().at(index).hiddenField1; }
    /// Numbers the row.
    void add(Row row);
    void setTitle(std::string title) { titleText_->setText(std::move(title)); }
    /// Shows, where the rows would be, that the list has none, until it is cleared.
    void showEmpty(std::string icon, std::string message);
    /// The avatar shows where the row has no picture.
    void showHeader(const Row& row, int avatar = 0);
    /// The title and the designer of a pack; no header when there is no such pack. Answers the designer's id.
    std::string showPackHeader(const std::string& packId);
    void clear();

private:
    template <class Screen>
    static auto withIndex(Screen& screen, void (Screen::*handler)(int)) {
        return [&screen, handler](int index, const std::string&) { (screen.*handler)(index); };
    }

    void onCreate() override;
    void layout() override;

    std::string title_;
    ListRowLayout rows_;
    kit::Action onBack_;
    ListViewZembra::Order order_;
    Text* titleText_ = nullptr;
    Node* body_ = nullptr;
    ListViewZembraItemComponent* header_ = nullptr;
    ListViewZembra* list_ = nullptr;
    kit::EmptyState* empty_ = nullptr;
    bool hasButton_ = false;
};

/// A row with the purple "Leaderboard" button and a green one.
Row rankedRow(std::string id, std::string title, std::string greenButtonText);
/// Such as "Updated on 5 March, 2024"; empty for a date that cannot be read.
std::string datedText(std::string_view label, std::string_view storedDate);
/// Red at first and then orange, for as long as the pack is young.
void setNewBadge(Row& row, std::string_view updatedAt, bool hasUnplayedLevels);

}  // namespace pellow::designer
