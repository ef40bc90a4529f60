#pragma once

#include <span>

#include "ui/social/ListViewManager.h"

namespace pellow {

class Podium;

/// The body of every leaderboard: the list of players, with or without a podium that scrolls with it, and the player's
/// own row, which slides in beneath it. It fills its node.
///
/// The own row stands at the foot of the list, so that the player always sees where they stand, and the list takes the
/// height above it, however few its rows: what they leave is the list's own. When ranks lie between the last row shown
/// and the player's, a mark over the own row says so.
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

    Style style_;
    ListViewManager* list_ = nullptr;
    Podium* podium_ = nullptr;
    Node* empty_ = nullptr;
    /// The room that the own row slides into, under the list or at the foot.
    Node* ownRowRoom_ = nullptr;
    ListviewItem* userLb_ = nullptr;
    /// Over the own row, for the ranks between it and the last row.
    Node* between_ = nullptr;
    /// The rank of the last row shown, the podium's included.
    int lastRank_ = 0;
};

}  // namespace pellow
