/*
 * Fills the profile page for one player and leads from it to other screens. Init prepares an
 * opening and hands the id to loadUserProfile, which shows the player's own profile at once from
 * globals(), or blanks the card, covers it with a loader and waits for the cloud's answer. Both
 * ways lead to populateProfile, which writes the figures and starts the picture. Screens that may
 * change the profile get a callback that loads it again, and leaving goes through pop, which also
 * deals with a change of account.
 */
#include "ui/profile/Profile.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "services/AppManager.h"
#include "services/account/Login.h"
#include "services/cloud/ImageCacheManager.h"
#include "store/DatabaseManager.h"
#include "ui/profile/AccountPanel.h"
#include "ui/profile/DeveloperPanel.h"
#include "ui/profile/GiftManager.h"
#include "ui/profile/UserIdCopyController.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/NativeShareOlder.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Rewards.h"
#include "ui/shell/records/Social.h"

namespace pellow {
namespace {

namespace Labels = Texts::ProfileTexts;

constexpr int PictureSize = 200;
constexpr int ShortestName = 3;
constexpr int LongestName = 25;

/// Null for a level that has no title.
const char* skillTitle(int skillLevel) {
    switch (skillLevel) {
        case SkillLevel::ROOKIE:
            return Labels::rookie;
        case SkillLevel::INTERN:
            return Labels::intern;
        case SkillLevel::PRO:
            return Labels::pro;
        case SkillLevel::MASTER:
            return Labels::master;
        default:
            // populateProfile leaves the label alone on null.
            return nullptr;
    }
}

}  // namespace

void Profile::Init(const ProfileData& data) {
    const UserProfilePtr own = globals().userProfile;
    AppManager::instance().isDeveloperUser();
    backBtn_->setActive(!data.isfromHome);
    keepClearOfTabBar(data.isfromHome);
    onPop_ = data.onPop;
    // Remembered because a sign-in on this page can replace the profile in globals(); pop compares
    // the two ids.
    openedBy_ = own->userId;
    // Written straight into the shared profile, and before loadUserProfile, so that the account
    // panel and the card are filled from the corrected login type.
    if (activeLogin() == Login::Facebook) {
        own->loginType = LoginTypes::Facebook;
        own->emailId.clear();
    }
    privacyCard_->getInParents<ScrollView>()->scrollTo(0);
    loadUserProfile(data.userId);
    giftManager_->init();

    // A sign-in that has begun to change the account finishes even when the player gives up waiting for it.
    if (data.userId == own->userId) {
        // Only for the player's own page: on another's, a sign-in would swap the card for the
        // wrong player. Tying the subscriptions to whileOpen() keeps them from adding up when the
        // screen is opened again.
        for (const EvtType change : {EvtType::UserLoggedIn, EvtType::UserLoggedOut}) {
            EventBusManager::subscribe(change, whileOpen(), [this] { loadOwnProfile(); });
        }
    }
}

void Profile::keepClearOfTabBar(bool underTabBar) {
    // Under Home's tab bar the end of the list rises above the bar and its raised plate.
    constexpr float FootRoom = kit::TabBarHeight + 60;
    auto& stack = *list_->get<Stack>();
    // The style is read, changed in one value and written back, so the rest of it stays. The
    // padding is set in both cases, as the last opening may have left the other one.
    StackStyle style = stack.style();
    style.padding.bottom = underTabBar ? FootRoom : kit::Margin;
    stack.setStyle(style);
}

void Profile::CleanUp() {
    onPop_ = {};
    showPlaceholder();
}

void Profile::OnBtnBack() {
    MusicController::playClickEffects();
    pop();
}

// The back button, giving up on the loader and closing the error dialog all leave through here.
// The opener's callback goes first, then the level text if there is a home to show it.
void Profile::pop() {
    guarded("the profile's callback", onPop_);
    if (HomeLink* home = HomeLink::find()) {
        home->SetUserLevelTxt();
    }
    close();
    // The level or the list beneath belongs to the account that was left.
    if (globals().userProfile->userId != openedBy_ && engine().sceneNumber() != GameScenes::Home) {
        hopToScene("Home");
    }
}

Callback<bool> Profile::popper() {
    return {whileOpen(), [this](bool) { pop(); }};
}

// ---- Showing a player

void Profile::loadUserProfile(const std::string& userId) {
    const bool own = userId == globals().userProfile->userId;
    account_->node().setActive(own);
    privacyCard_->setActive(own);
    pencilImage_->setActive(own);
    // On another player's page these stay visible but do nothing, since their handlers work on the
    // player's own profile.
    for (Button* button : ownButtons_) {
        button->setInteractable(own);
    }
    devPanel_->RefreshDevSection();

    if (own) {
        account_->refresh();
        populateProfile(*globals().userProfile);
        setNotification();
        return;
    }
    // Nothing of the last player shown may pass for this one's.
    populateProfile({});
    // Has to follow the blank profile: showPicture reads an avatar it can't parse as 0, and avatar
    // 0 would look like this player's choice.
    showPlaceholder();
    achvNoti_->setCount(0);
    dRNoti_->setCount(0);
    // Giving up on the loader closes the whole profile, as there would be nothing but a blank card
    // beneath it.
    pushScreen(ScreenType::Loader, LoaderData{popper()});
    const auto answered = [this](int status, const UserProfilePtr& found) { getPlayerProfileCallback(status, found); };
    // The answer is tied to this opening, so one that comes late can't fill the card for the next
    // player shown.
    AppManager::instance().getPlayerProfile(userId, {whileOpen(), answered});
}

void Profile::loadOwnProfile() {
    loadUserProfile(globals().userProfile->userId);
}

void Profile::getPlayerProfileCallback(int status, const UserProfilePtr& profile) {
    // A success without a profile counts as a failure too. Closing the dialog then closes the
    // page.
    if (status == Constants::Success && profile) {
        populateProfile(*profile);
    } else {
        pushScreen(ScreenType::InfoDialog, InfoData{Labels::title, Texts::noInternetMsg, Align::LowerCenter, popper()});
    }
    // Comes after the dialog is pushed, so the blank card isn't bared in between. The loader is
    // named by type and need not be the topmost screen.
    popScreen(ScreenType::Loader);
}

void Profile::populateProfile(const UserProfile& profile) {
    rankValue_->setText(profile.careerRank.empty() ? CareerRank::DEFAULT : profile.careerRank);
    playerName_->setText(profile.firstName);
    if (const char* title = skillTitle(profile.skillLevel)) {
        skillLevel_->setText(title);
    }
    showPicture(profile);
    freePlayLevelsCompletedText_->setText(std::to_string(profile.normalGameLevelsCompleted));
    freePlayStagesCompletedText_->setText(std::to_string(profile.normalGameStagesCompleted));
    dailyChlngPlayedText_->setText(std::to_string(profile.dailyChallengePlayed));
    lblDailyRewardsClaimed_->setText(std::to_string(profile.drCount));
    achvValueText_->setText(std::to_string(profile.noOfAchievements));
    tourValueText_->setText(std::to_string(profile.tourCount));
    userID_->UpdateUserID();
    userId_ = profile.userId;
}

void Profile::showPicture(const UserProfile& profile) {
    // Goes on first, so that it remains whenever no better picture is found: for an avatar out of
    // range, an empty id from the service or a failed download.
    showPlaceholder();
    // A Facebook id takes precedence over the avatar. Without one, an avatar of "3" shows number
    // 3, "abc" shows number 0 and "-1" leaves the placeholder.
    if (isNullOrEmpty(profile.facebookId)) {
        if (const int avatar = parseInt(profile.avatar).value_or(0); avatar >= 0 && avatar < kit::Avatar::Count) {
            profileImage_->setAvatar(avatar);
        }
    } else if (const std::string id = AppManager::instance().getFacebookId(profile.facebookId); !id.empty()) {
        const auto loaded = [this](const Picture& picture) {
            if (picture) {
                profileImage_->setPicture(picture);
            }
        };
        ImageCacheManager::instance().getImage(ImageCacheManager::socialPictureUrl(id, PictureSize),
                                               {pictureLoad_, loaded});
    }
}

void Profile::showPlaceholder() {
    // Renewing the owner drops a download still under way, which could otherwise put the last
    // player's picture over this one's.
    pictureLoad_.renew();
    profileImage_->setPicture(Picture::named("player"));
}

void Profile::setNotification() {
    achvNoti_->setCount(static_cast<int>(DatabaseManager::instance().GetCompletedAchievements().size()));
    giftNoti_->setCount(globals().GiftInboxCount);
    // The badge counts a single reward: 1 while today's is still to be claimed, 0 afterwards.
    dRNoti_->setCount(AppManager::instance().isTodayDailyRewardAvailed() ? 0 : 1);
}

// ---- The name

void Profile::onPlayerNameClick() {
    MusicController::playClickEffects();
    ToogleFooter(false);
    logInfo("Player Name Clicked");
    // Given to whichever dialog opens below. It brings the footer back and reloads, whether or not
    // anything was changed.
    const Callback<> closed(*this, [this] {
        ToogleFooter(true);
        loadOwnProfile();
    });
    const UserProfile& profile = *globals().userProfile;
    // A guest may choose an avatar as well, and that screen stores the result itself. A signed-in
    // player gets a plain name dialog, which hands the name to onNewNameSave to be stored.
    if (isGuest(profile)) {
        pushScreen(ScreenType::NameAndAvatarSelectionScreen,
                   NameAndAvatarSelectionScreenData{
                       Labels::enterName, ShortestName, LongestName, {Labels::enterName}, closed, profile.firstName});
        return;
    }
    pushScreen(ScreenType::InputDialogSmall,
               InputDialogData{.title = "NickName",
                               .placeHolder = Labels::enterName,
                               .minCharLimit = ShortestName,
                               .maxCharLimit = LongestName,
                               .invalidVals = {Labels::enterName},
                               .onSave = {*this, [this](const std::string& name) { onNewNameSave(name); }},
                               .onPop = closed,
                               .inputFieldText = profile.firstName});
}

void Profile::onNewNameSave(const std::string& name) {
    ToogleFooter(true);
    playerName_->setText(name);
    // An unchanged name causes no edit. The edit below holds the name by reference, so it has to
    // run before this method returns.
    if (name != globals().userProfile->firstName) {
        AppManager::instance().editProfile([&](UserProfile& profile) { profile.firstName = name; });
    }
}

// ---- The ways on

void Profile::onBtnPrivacy() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::PublicPolicy, PublicPolicyData{.title = "PRIVACY SETTINGS"});
}

void Profile::onBtnShareProfileUserId() {
    // Both parts follow the profile on show, not the player's own: a card for Ada with the id 42
    // gives "Name: Ada, UserId: 42".
    NativeShareOlder::textShare("Name: " + playerName_->text() + ", UserId: " + userId_, "User Data");
}

void Profile::onBtnFriendStandingsClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::FriendsLeagueScreen, FriendLeagueData{reloader()});
}

void Profile::onBtnGiftsClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::GiftsManager, GiftData{reloader()});
}

void Profile::onBtnDailyReward() {
    MusicController::playClickEffects();
    if (AppManager::instance().doShowNewDailyReward()) {
        pushScreen(ScreenType::DailyRewardScreen, DailyRewardScreenData{.onPop = reloader()});
    } else {
        pushScreen(ScreenType::DailyRewardManager, DailyRewardData{.onPop = reloader()});
    }
}

void Profile::onBtnAchievements() {
    MusicController::playClickEffects();
    const auto givenUp = [this](bool) {
        // Drops whichever timers below are still to fire. Given up after half a second, the
        // achievements don't open; given up after two, they are open already and the next line
        // takes them away.
        achievementsLoad_.renew();
        popScreen(ScreenType::AchievementsScreen);
    };
    // A claim there counts here.
    pushScreen(ScreenType::Loader, LoaderData{{*this, givenUp}});
    // The achievements open while the loader is still up, and have two seconds to settle before it
    // goes at the third. Both timers share one owner, so that one renewal stops them together.
    pellow::after(achievementsLoad_, 1s,
                  [closed = reloader()] { pushScreen(ScreenType::AchievementsScreen, AchievementData{closed}); });
    pellow::after(achievementsLoad_, 3s, [] { popScreen(ScreenType::Loader); });
}

// Ignores the flag it is given and reloads in either case, so figures and badges are right after
// any visit.
Callback<bool> Profile::reloader() {
    return {*this, [this](bool) {
                MusicController::playClickEffects();
                loadOwnProfile();
            }};
}

}  // namespace pellow
