/*
 * Lays out a leaderboard's body and divides its rows between the podium, if there is one, and the
 * pooled list. show must come before showOwnRow, which compares the player's rank with the
 * lastRank_ that show has left. The own row is parked out of sight and slides in by a tween, while
 * lateUpdate fits the list's height to whether that row and the mark above it are active.
 */
#include "ui/social/RankingView.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "model/Globals.h"
#include "ui/kit/Surface.h"
#include "ui/shell/TransitionManager.h"
#include "ui/social/Podium.h"
#include "ui/social/SocialDialogs.h"

namespace pellow {
namespace {

constexpr float OwnRowRoom = 200;
// Half of the height that the row leaves free in its room; as the row is docked at the room's
// foot, this brings it to the middle.
constexpr Vec2 OwnRowShown{0, (OwnRowRoom - ListviewItem::Height) / 2};
constexpr Vec2 OwnRowParked{0, -500};
constexpr Seconds OwnRowTime = 0.7s;
constexpr float BetweenHeight = 60;
/// The small picture above one line.
constexpr float EmptyNoteHeight = kit::EmptyState::SmallPictureSize + kit::Margin + 70;

}  // namespace

void RankingView::onCreate() {
    list_ = &node().addChild("List").stretch().add<ListViewManager>(RowTemplate::Player, !style_.themed);
    if (style_.podium) {
        podium_ = &list_->view().content().spawn<Podium>("Podium");
        // Under the podium, where the list would go on; small, so that it fits above the player's own row.
        empty_ = &kit::emptyState(node(), "leaderboard", style_.emptyText, kit::EmptyState::SmallPictureSize).node();
        empty_->dockTop(EmptyNoteHeight, podium_->node().height() + kit::Margin + kit::Gap);
    } else {
        empty_ = &kit::emptyState(node(), "leaderboard", style_.emptyText).node();
    }
    if (style_.themed) {
        kit::followTheme(*empty_->get<kit::EmptyState>());
    }
    ownRowRoom_ = &node().addChild("OwnRowRoom").dockBottom(OwnRowRoom);
    userLb_ = &ownRowRoom_->spawn<ListviewItem>("userLb");
    userLb_->node().dockBottom(ListviewItem::Height, 0, kit::Margin);
    userLb_->onLeftBtnClick = {*this, social::clickProfile};
    between_ = &node().addChild("RanksBetween").dockBottom(BetweenHeight, OwnRowRoom);
    kit::icon(*between_, "more_vert", 56, kit::QuietText);
    // Comes last, because it runs lateUpdate, which reads the list, the room, the own row and the
    // mark.
    hideOwnRow();
}

void RankingView::show(std::span<const ListViewItemDesc> rows, Callback<const std::string&> onLeftImageClick) {
    const std::string& me = globals().userProfile->userId;
    // With countsOthers the note shows when each row is the player's own, which also holds for no
    // rows at all. Otherwise it shows when nothing is left for the list: up to 3 rows with a
    // podium, 0 without.
    empty_->setActive(
        style_.countsOthers
            ? std::ranges::all_of(rows, [&](const ListViewItemDesc& row) { return row.hiddenField1 == me; })
            : rows.size() <= (podium_ ? Podium::Places : 0));
    // Taken before the podium's rows are cut off, and counts ranks as running from 1 without a
    // gap: 100 rows end at rank 100.
    lastRank_ = static_cast<int>(rows.size());
    if (podium_) {
        podium_->PopulatePodium(rows);
        // The min keeps subspan within its range: a ranking of 2 leaves an empty list.
        rows = rows.subspan(std::min(rows.size(), Podium::Places));
    }
    list_->initListviewManager(static_cast<int>(rows.size()), true);
    // Set after the preparation, which clears the handlers, and before the rows are added, since a
    // row takes the handler when it is filled.
    list_->OnLeftImageClick = std::move(onLeftImageClick);
    for (const ListViewItemDesc& row : rows) {
        list_->addItem(row);
    }
    list_->itemsCompleted();
}

void RankingView::clear() {
    show({});
    // A board that is still loading, or has failed, says so on its own screen.
    empty_->setActive(!podium_);
    hideOwnRow();
}

void RankingView::showOwnRow(int rank, std::string score) {
    // Stops a slide that is still running and parks the row again, so that each showing starts
    // from below.
    hideOwnRow();
    userLb_->fillOwnRank(rank, std::move(score));
    if (style_.themed) {
        userLb_->applyTheme();
    }
    // After 100 rows, rank 101 follows on directly and needs no mark; rank 102 does. A rank among
    // the rows shown needs none either.
    between_->setActive(rank > lastRank_ + 1);
    lateUpdate();
    tween(userLb_->node().setActive(true))
        .offsetTo(OwnRowShown, OwnRowTime)
        .ease(Ease::OutElastic)
        .overshoot(TransitionManager::overShoot)
        .period(TransitionManager::period);
}

void RankingView::hideOwnRow() {
    // Cancelled before the row is parked, or a running slide would go on moving it.
    cancelTweens(userLb_->node());
    userLb_->node().setOffset(OwnRowParked).setActive(false);
    between_->setActive(false);
    lateUpdate();
}

// Read each frame, for the rows come a few at a time and a resize lays nothing out again.
void RankingView::lateUpdate() {
    if (!userLb_->node().active()) {
        list_->node().stretch();
        ownRowRoom_->dockBottom(OwnRowRoom);
        return;
    }
    // The list ends 200 above the foot, or 260 when the mark stands on top of the room.
    list_->node().stretch({.bottom = OwnRowRoom + (between_->active() ? BetweenHeight : 0)});
    ownRowRoom_->dockBottom(OwnRowRoom);
}

}  // namespace pellow
