#pragma once

#include <optional>
#include <vector>

#include "model/Delegates.h"
#include "model/records/Profile.h"
#include "model/records/Social.h"
#include "ui/kit/Look.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Social.h"
#include "ui/social/GiftListViewManager.h"

namespace pellow {

/// Where a player accepts, sends and requests coins among their friends. GiftsLayout.cpp holds what it looks like.
///
/// The answer to a fetch or to an operation is ignored unless one is awaited.
class GiftsManager : public Screen<GiftData> {
public:
    enum class TopScreen { None = 0, InboxGifts = 10, SendGifts = 20, RequestGifts = 30 };

    /// `resObj` may be null.
    void getUserGiftsFromCloudCallback(int status, const std::vector<UserGift>* resObj);
    void getFriendsListCallBack(int status, const std::vector<UserProfile>& friends);
    void sendGiftCallback(int status);
    void sendGiftRequestCallback(int status);
    void acceptGiftCallback(int status);
    void acceptGiftRequestCallback(int status);

    /// Shows how many hints the player holds.
    void setNotificationImages();

private:
    static constexpr Color RequestColor = kit::Violet.face;

    // The look
    void build() override;
    void buildTabs(Node& body);
    void buildActions(Node& body);
    void markTab(TopScreen tab);
    /// Sets the buttons out for a tab.
    void currentTab(TopScreen tab);
    /// Shows a message in place of a tab's list and buttons.
    void showTextPanel(TopScreen tab, std::string text);
    void refreshInboxBadge();
    void showNotification(std::string msg);

    // Opening and leaving
    void Init(const GiftData& data) override;
    void CleanUp() override;
    void OnBtnBack() override;
    /// What the loader and the dialogs of a failure do when they are closed.
    Callback<bool> leaver();

    // Tabs
    void onTabClick(TopScreen tab);
    void openTab(TopScreen tab);
    void onFbScreenPop();
    void awaitAnswer();
    void fetchGifts();
    void popLoaderSoon();
    void checkInbox();
    void checkFriendsLeft();
    void displaySelectedTab(TopScreen tab);
    void populateLVGiftInbox();
    void populateLVFriends(const std::string& description);
    void showEmptyInbox(std::string text);

    // Operations
    void onBtnGiftAction1Click();
    void onBtnGiftAction2Click();
    void onBtnListViewClick(const std::string& btnText, const std::string& id);
    void giveToSelectedFriends();
    std::vector<UserGift*> inboxGifts(int status);
    void acceptGifts(const std::vector<UserGift*>& gifts);
    void acceptRequests(const std::vector<UserGift*>& requests);
    /// Waits for the answer to an operation on this many gifts.
    StatusCallBackDelegate beginOperation(std::size_t giftCount, void (GiftsManager::*onAnswer)(int));
    void endOperation(int status, TopScreen nextPanel, const char* singular, const char* plural);
    void onBtnGiftConfirmationClick();
    static void shareGameLink();

    kit::CoinCounter* coins_ = nullptr;
    kit::Tabs* tabs_ = nullptr;
    kit::Badge* inboxBadge_ = nullptr;
    Text* hintsBadge_ = nullptr;
    GiftListViewManager* list_ = nullptr;
    Node* listWell_ = nullptr;
    kit::EmptyState* textPanel_ = nullptr;
    Node* emptyInboxButton_ = nullptr;
    Node* toggleAllRow_ = nullptr;
    CheckBox* toggleAll_ = nullptr;
    kit::ExButton* action1_ = nullptr;
    kit::ExButton* action2_ = nullptr;

    Callback<bool> OnPop_;
    /// The tab being loaded, and the one on show.
    TopScreen nextPanel_ = TopScreen::InboxGifts;
    TopScreen topScreen_ = TopScreen::None;
    bool waitingForResponse_ = false;
    /// It has been opened on the request tab, where a player who does not sign in has nothing to go back to.
    bool isFirstTime_ = false;
    std::optional<GiftDef> giftDef_;
    std::vector<UserProfile> fbFriends_;
    /// What the last fetch brought. On the inbox tab, each has the row of its own position.
    std::vector<UserGift> cloudGiftList_;
    /// How many gifts the operation under way is about.
    std::size_t msgType_ = 0;
};

}  // namespace pellow
