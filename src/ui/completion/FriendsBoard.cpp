/*
 * Lists the fastest players in one of two states: a status area with loading dots or a message, or
 * a panel of rows. populateLB switches between them and rebuilds the panel on each fill. Players
 * who are not logged in to Facebook get a login row after the last player. The screen can hand
 * spare height to the rows through growRows or to an empty node through setExtraRoom.
 */
#include "ui/completion/FriendsBoard.h"

#include <algorithm>

#include "base/Numbers.h"
#include "model/Globals.h"
#include "ui/completion/Actions.h"
#include "ui/completion/LoaderDots.h"
#include "ui/completion/Parts.h"
#include "ui/completion/Standings.h"
#include "ui/kit/TimeText.h"

namespace pellow {
namespace {

constexpr float PortraitSize = 76;

void addTexts(Node& row, std::string left, std::string right, Color color) {
    // The left text takes the spare width and so pushes the right one to the row's end.
    kit::grow(kit::label(row, std::move(left), kit::TextSize::Small, color, Align::MiddleLeft).node());
    kit::word(row, std::move(right), kit::TextSize::Small, color);
}

}  // namespace

// Keeps one place free for the login row when the player is not logged in.
int FriendsBoard::rowLimit() {
    return completion::isFacebookLoggedIn() ? RowViews : RowViews - 1;
}

void FriendsBoard::onCreate() {
    node().add<Box>(kit::WellColor, kit::Corner);
    const Insets padding{.left = 16, .top = 8, .right = 16, .bottom = 8};
    node().add<Stack>(Axis::Vertical, StackStyle{.padding = padding, .fill = true, .fit = true});
    kit::label(node(), "Ranks", kit::TextSize::Caption, kit::QuietText);
    rows_ = &kit::column(node(), 0).setActive(false);
    status_ = &node().addChild("Status").setHeight(110);
    lbLoader_ = &status_->spawn<LoaderDots>("Loader");
    lbMsgPanel_ = &kit::label(*status_, "No times from friends yet.", kit::TextSize::Small).node().stretch();
    lbMsgPanel_->setActive(false);
    extraRoom_ = &node().addChild("ExtraRoom").setActive(false);
}

void FriendsBoard::setExtraRoom(float extra) {
    extraRoom_->setHeight(extra).setActive(extra > 0);
}

float FriendsBoard::growRows(float extra) {
    constexpr float MostGrowth = 0.5F;
    const auto rows =
        rows_->active() ? std::ranges::count_if(rows_->children(), [](const auto& row) { return row->active(); }) : 0;
    // With 4 rows of height 100, an extra 120 gives each row 30. An extra 400 would give 100, but
    // the cap of half a row leaves 50, and the answer is then 200. No visible rows give 0, which
    // also avoids a division by zero.
    rowGrowth_ = rows > 0 ? std::clamp(extra / static_cast<float>(rows), 0.0F, rowHeight_ * MostGrowth) : 0;
    // Hidden rows get the height too, though they are not counted. addRow reads rowGrowth_, so
    // rows of a later fill match.
    for (const auto& row : rows_->children()) {
        row->setHeight(rowHeight_ + rowGrowth_);
    }
    return rowGrowth_ * static_cast<float>(rows);
}

void FriendsBoard::showLBAnim() {
    // A loader that is already running is left alone and does not start over.
    if (!lbLoader_->node().active()) {
        status_->setActive(true);
        lbMsgPanel_->setActive(false);
        lbLoader_->begin();
    }
}

void FriendsBoard::stopLoader() {
    lbLoader_->stop();
}

void FriendsBoard::showMessage() {
    stopLoader();
    status_->setActive(true);
    lbMsgPanel_->setActive(true);
}

void FriendsBoard::populateLB(const std::vector<LeaderBoard>& rows, int limit) {
    if (rows.empty()) {
        showMessage();
        return;
    }
    stopLoader();
    status_->setActive(false);
    // Each fill gets a new panel, so that a picture which is still loading cannot land in another player's row.
    rows_->setActive(false).destroy();
    // Index 1 puts the new panel back below the "Ranks" caption and above the status area, since a
    // new child would otherwise come last.
    rows_ = &kit::column(node(), 0).setSiblingIndex(1);
    const int count = std::min(static_cast<int>(rows.size()), limit);
    for (int i = 0; i < count; ++i) {
        addPlayerRow(rows[i], i + 1);
    }
    // A caller that passes a limit of RowViews and fills it gets no login row; rowLimit avoids
    // this.
    if (count < RowViews && !completion::isFacebookLoggedIn()) {
        addLoginRow();
    }
}

void FriendsBoard::hideLoginRow() {
    if (loginRow_) {
        loginRow_->setActive(false);
    }
}

Node& FriendsBoard::addRow(std::string name, std::function<void()> onTap) {
    return kit::row(*rows_, rowHeight_ + rowGrowth_, 20, Anchor::Left, 12)
        .setName(std::move(name))
        .add<Button>(std::move(onTap))
        .node();
}

void FriendsBoard::addPlayerRow(const LeaderBoard& player, int position) {
    // The id is copied into the tap handler, because `player` refers to the caller's list, which
    // may be gone by the time of a tap.
    Node& row = addRow("onLBItemClick" + std::to_string(position), [this, id = player.userId] { onRow_(id); });
    // An avatar that is not a number falls back to picture 0.
    kit::Avatar& portrait = kit::avatar(row, PortraitSize, parseInt(player.avatar).value_or(0));
    const bool isOwn = player.userId == globals().userProfile->userId;
    addTexts(row, completion::getFirstLimitedName(player.firstName), kit::timeText(player.score),
             isOwn ? kit::Gold.face : kit::TextColor);
    completion::DownloadImage(portrait, player.facebookId);
}

void FriendsBoard::addLoginRow() {
    Node& row = addRow("onBtnFbLogin", onLogin_);
    kit::icon(row, "account_circle", PortraitSize, kit::Blue.face);
    addTexts(row, "Login", "See friends", kit::Blue.face);
    loginRow_ = row;
}

}  // namespace pellow
