#pragma once

#include <memory>
#include <string>

#include "ui/kit/Gauges.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Account.h"

namespace pellow {

class AccountPanel;
class DeveloperPanel;
class GiftManager;
class UserIdCopyController;
struct UserProfile;

/// A player's card and statistics. The player's own is also where they sign in, rename themself and reach their privacy
/// settings; another's is fetched from the cloud and only shown.
class Profile : public Screen<ProfileData> {
    // ProfileLayout.cpp
    void build() override;
    void buildPlayerCard(Node& list);
    void buildStats(Node& list);
    void buildLinks(Node& list);

    // Profile.cpp
    void Init(const ProfileData& data) override;
    void CleanUp() override;
    void OnBtnBack() override;
    void pop();
    Callback<bool> popper();

    /// Keeps the end of the list clear of Home's tab bar when the profile is its tab.
    void keepClearOfTabBar(bool underTabBar);
    void loadUserProfile(const std::string& userId);
    void loadOwnProfile();
    void getPlayerProfileCallback(int status, const std::shared_ptr<UserProfile>& profile);
    void populateProfile(const UserProfile& profile);
    void showPicture(const UserProfile& profile);
    void showPlaceholder();
    void setNotification();

    void onPlayerNameClick();
    void onNewNameSave(const std::string& name);
    void onBtnPrivacy();
    void onBtnShareProfileUserId();
    void onBtnFriendStandingsClick();
    void onBtnGiftsClick();
    void onBtnDailyReward();
    void onBtnAchievements();
    /// For the closing of a screen that may have changed the profile.
    Callback<bool> reloader();

    Node* backBtn_ = nullptr;
    kit::Avatar* profileImage_ = nullptr;
    Text* playerName_ = nullptr;
    Node* pencilImage_ = nullptr;
    Text* rankValue_ = nullptr;
    Text* skillLevel_ = nullptr;
    Text* freePlayLevelsCompletedText_ = nullptr;
    Text* freePlayStagesCompletedText_ = nullptr;
    Text* dailyChlngPlayedText_ = nullptr;
    Text* lblDailyRewardsClaimed_ = nullptr;
    Text* achvValueText_ = nullptr;
    Text* tourValueText_ = nullptr;
    kit::Badge* achvNoti_ = nullptr;
    kit::Badge* giftNoti_ = nullptr;
    kit::Badge* dRNoti_ = nullptr;
    Node* privacyCard_ = nullptr;
    Node* list_ = nullptr;
    /// Those that work on the player's own profile only.
    std::vector<Button*> ownButtons_;
    AccountPanel* account_ = nullptr;
    GiftManager* giftManager_ = nullptr;
    UserIdCopyController* userID_ = nullptr;
    DeveloperPanel* devPanel_ = nullptr;

    Callback<> onPop_;
    /// Whose profile is shown.
    std::string userId_;
    /// Who was playing when the screen opened.
    std::string openedBy_;
    Owner pictureLoad_;
    Owner achievementsLoad_;
};

}  // namespace pellow
