/*
 * Shows a ranking of the player and their Facebook friends. Opening the screen first checks the
 * sign-in and asks for it if needed, then requests the friends' profiles behind a loader. The
 * answer leads to the ranking, an invitation when there are no friends, or an error. Giving up on
 * the way goes through `leave()`, which reports to the opener and closes.
 */
#include "ui/social/FriendsLeagueScreen.h"

#include <algorithm>

#include "base/Numbers.h"
#include "model/Globals.h"
#include "model/SocialPicture.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "ui/shell/Shell.h"
#include "ui/social/RankingView.h"
#include "ui/social/SocialDialogs.h"

namespace pellow {
namespace {

void HandleResult(const platform::LinkShareResult& result) {
    logInfo("Invitation: {}", result.error.empty() ? result.postId : result.error);
}

}  // namespace

void FriendsLeagueScreen::build() {
    const kit::Page page = kit::page(node(), "Friends League");
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    ranking_ = &page.body.add<RankingView>(RankingView::Style{.emptyText = "See how far your friends have come."});
}

void FriendsLeagueScreen::Init(const FriendLeagueData& data) {
    OnPop_ = data.onPop;
    ranking_->clear();
    loadFriendsStandings();
}

void FriendsLeagueScreen::CleanUp() {
    OnPop_ = {};
    ranking_->list().Clear();
}

void FriendsLeagueScreen::OnBtnBack() {
    MusicController::playClickEffects();
    leave();
}

// Clearing the flag makes an answer that still arrives count for nothing. `OnPop_` runs before
// `close()` because `CleanUp()` empties it.
void FriendsLeagueScreen::leave() {
    waitingForResponse_ = false;
    OnPop_(true);
    close();
}

Callback<bool> FriendsLeagueScreen::leaver() {
    return {whileOpen(), [this](bool) { leave(); }};
}

void FriendsLeagueScreen::loadFriendsStandings() {
    AppManager::instance().currentScene(SceneTypes::FRIEND_STANDINGS);
    if (social::isFacebookLoggedIn()) {
        return askForFriends();
    }
    waitingForResponse_ = true;
    social::askForFacebookLogin({whileOpen(), [this](bool) { onFbScreenPop(); }});
}

// The dialog's own result is ignored; the sign-in state is read again and decides.
void FriendsLeagueScreen::onFbScreenPop() {
    if (social::isFacebookLoggedIn()) {
        askForFriends();
    } else {
        leave();
    }
}

void FriendsLeagueScreen::askForFriends() {
    social::showLoader(leaver());
    // Set before the request, since an answer that finds the flag false is dropped, even one that
    // came at once.
    waitingForResponse_ = true;
    AppManager::instance().getFrndsProfile(social::listAnswer<UserProfile>(
        whileOpen(), [this](int status, const auto& profiles) { getFriendsProfileCallback(status, profiles); }));
}

void FriendsLeagueScreen::getFriendsProfileCallback(int status, std::vector<UserProfile> profiles) {
    // Takes the flag down as it reads it, so one request is answered once.
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    if (status != Status::YES) {
        social::showConnectivityError(leaver());
    } else if (profiles.empty()) {
        offerInvitation();
    } else {
        populateFriendsList(std::move(profiles));
    }
    // Comes after the branches, so an error or invitation dialog is already pushed when the loader
    // goes; hence the loader is named by its type.
    popScreen(ScreenType::Loader);
}

// Choosing Invite does not call `leaver()`, so the league stays open with an empty ranking;
// dismissing the dialog leaves it.
void FriendsLeagueScreen::offerInvitation() {
    const Callback<bool> invite{whileOpen(), [this](bool) { onBtnInviteClick(); }};
    pushScreen(ScreenType::ChoiceDialog, ChoiceDialogData{.title = "NO FRIENDS",
                                                          .message = "Invite Friends to join you.",
                                                          .buttonTexts = {"Invite"},
                                                          .buttonColors = {ButtonColor::Facebook},
                                                          .buttonCallbacks = {invite},
                                                          .onPop = leaver()});
}

void FriendsLeagueScreen::onBtnInviteClick() {
    platform::facebook().shareLink({.url = Constants::storeRedirectUrl()}, {*this, HandleResult});
}

void FriendsLeagueScreen::populateFriendsList(std::vector<UserProfile> profiles) {
    if (globals().userProfile->hideMe < 0) {
        profiles.push_back(*globals().userProfile);
    }
    // Reversed, so that among equals the later one leads: the player stands above friends with the same count.
    std::ranges::stable_sort(profiles, {}, &UserProfile::normalGameLevelsCompleted);
    // With friends A at 12 and B at 30 and the player, added last, at 12, the sort gives A,
    // player, B and this gives B, player, A.
    std::ranges::reverse(profiles);

    std::vector<ListViewItemDesc> items;
    for (const UserProfile& profile : profiles) {
        // The size is read before the row is added, so ranks run from 1, and equal counts still
        // get different ranks.
        items.push_back({.rowIndex = std::to_string(items.size() + 1),
                         .leftImage1Url = socialPicture(profile.facebookId.value_or(""), "height=128&width=128"),
                         .leftText1 = profile.firstName,
                         .leftText2 = profile.careerRank,
                         .rightText1 = std::to_string(profile.normalGameLevelsCompleted),
                         .leftImage1Sprite = parseInt(profile.avatar),
                         .hiddenField1 = profile.userId});
    }
    ranking_->show(items, {*this, social::clickProfile});
}

}  // namespace pellow
