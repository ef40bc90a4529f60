#pragma once

#include <vector>

#include "model/records/Profile.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Social.h"

namespace pellow {

class RankingView;

/// Ranks the player among their friends by the levels they have completed.
class FriendsLeagueScreen : public Screen<FriendLeagueData> {
public:
    /// Shows the answer that is awaited.
    void getFriendsProfileCallback(int status, std::vector<UserProfile> profiles);
    /// Ranks these friends and, unless hidden from leaderboards, the player.
    void populateFriendsList(std::vector<UserProfile> profiles);

private:
    void build() override;
    void Init(const FriendLeagueData& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

    void loadFriendsStandings();
    void onFbScreenPop();
    void askForFriends();
    void offerInvitation();
    void onBtnInviteClick();
    void leave();
    Callback<bool> leaver();

    RankingView* ranking_ = nullptr;
    Callback<bool> OnPop_;
    bool waitingForResponse_ = false;
};

}  // namespace pellow
