#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "model/records/Social.h"

namespace pellow {

class LoaderDots;

/// The small board of fastest times on a completion screen. It shows its rows, a wait or a message.
class FriendsBoard : public Component {
public:
    static constexpr int RowViews = 5;

    /// Each row is a target of `rowHeight`.
    FriendsBoard(std::function<void(const std::string& userId)> onRow, std::function<void()> onLogin, float rowHeight)
        : onRow_(std::move(onRow)), onLogin_(std::move(onLogin)), rowHeight_(rowHeight) {}

    /// A player who is not logged in leaves one row to the invitation.
    static int rowLimit();

    void showLBAnim();
    void stopLoader();
    /// Tells that there are no times to show.
    void showMessage();
    /// Below the rows, where there is room, a player who is not logged in is invited to.
    void populateLB(const std::vector<LeaderBoard>& rows, int limit);
    void hideLoginRow();
    /// Lengthens the board by `extra` below its rows, as a list takes the height that it is given.
    void setExtraRoom(float extra);
    /// Shares `extra` among the rows that show, each up to half as tall again, for the board holds a few rows at most
    /// and a tall window's room would otherwise lie empty under them. Answers what they took.
    float growRows(float extra);

private:
    void onCreate() override;
    Node& addRow(std::string name, std::function<void()> onTap);
    void addPlayerRow(const LeaderBoard& player, int position);
    void addLoginRow();

    std::function<void(const std::string&)> onRow_;
    std::function<void()> onLogin_;
    float rowHeight_;
    /// What `growRows` has added to each row.
    float rowGrowth_ = 0;
    Node* rows_ = nullptr;
    Node* status_ = nullptr;
    Node* lbMsgPanel_ = nullptr;
    Node* extraRoom_ = nullptr;
    LoaderDots* lbLoader_ = nullptr;
    Weak<Node> loginRow_;
};

}  // namespace pellow
