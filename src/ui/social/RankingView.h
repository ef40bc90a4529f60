#pragma once

#include <span>

#include "ui/social/ListViewManager.h"

namespace pellow {

class Podium;

/// The body of every leaderboard: the list of players, with or without a podium that scrolls with it, and the player's
/// own row, which slides in beneath it. It fills its node.
///
/// The own row reads as the board's next line: while the whole board fits, it follows the last row (or the note that
/// nobody else is there) rather than standing alone at the foot across an empty band; once the list scrolls, it stays
/// at the foot, so that the player always sees where they stand.
class RankingView : public Component {
public:
    struct Style {
        bool podium = false;
        /// Takes the board's colours.
        bool themed = false;
        /// Shown while the list has no rows past the podium, if any.
        std::string emptyText;
        /// The note speaks of other players: it shows while the board holds nobody but the player, on the podium or
        /// below it.
        bool countsOthers = false;
    };

    explicit RankingView(Style style) : style_(std::move(style)) {}

    /// The best first. With a handler, the portraits in the list can be tapped.
    void show(std::span<const ListViewItemDesc> rows, Callback<const std::string&> onLeftImageClick = {});
    /// Shows nobody.
    void clear();

    /// A tap on its portrait opens the player's profile.
    void showOwnRow(int rank, std::string score);
    void hideOwnRow();

    ListViewManager& list() const { return *list_; }
    ListviewItem& userLb() const { return *userLb_; }

private:
    void onCreate() override;
    void lateUpdate() override;
    /// How far down the area the board's rows and note reach.
    float contentDepth() const;

    Style style_;
    ListViewManager* list_ = nullptr;
    Podium* podium_ = nullptr;
    Node* empty_ = nullptr;
    /// The room that the own row slides into, under the list or at the foot.
    Node* ownRowRoom_ = nullptr;
    ListviewItem* userLb_ = nullptr;
};

}  // namespace pellow
