#include "ui/social/GiftsManager.h"

#include <algorithm>

#include "model/Globals.h"
#include "model/SocialPicture.h"
#include "services/AppManager.h"
#include "services/social/Gifts.h"
#include "ui/shell/NativeShareOlder.h"
#include "ui/shell/Shell.h"
#include "ui/social/SocialDialogs.h"

namespace pellow {
namespace {

using enum GiftsManager::TopScreen;

struct TabRules {
    int fetchKind;
    const char* sceneName;
    const char* loginMessage;
};

TabRules rulesOf(GiftsManager::TopScreen tab) {
    switch (tab) {
        case InboxGifts:
            return {GiftTypes::GIFT_INBOX, SceneTypes::GIFTS_INBOX, Texts::lbFbLoginMsg};
        case SendGifts:
            return {GiftTypes::GIFT_SENT, SceneTypes::GIFTS_SEND, "Login with Facebook to send gifts to friends."};
        default:
            return {GiftTypes::GIFT_REQUEST_SENT, SceneTypes::GIFTS_REQUEST,
                    "Login with Facebook to request gifts from friends."};
    }
}

AppManager& app() {
    return AppManager::instance();
}

}  // namespace

// ---- Opening and leaving

void GiftsManager::Init(const GiftData& data) {
    OnPop_ = data.onPop;
    fbFriends_.clear();
    cloudGiftList_.clear();
    topScreen_ = None;
    showTextPanel(None, "");
    refreshInboxBadge();
    // The screen is kept between openings, and only one that opened on the request tab closes with a refused sign-in.
    isFirstTime_ = data.landOnRequest;
    if (isFirstTime_) {
        openTab(RequestGifts);
    } else {
        nextPanel_ = InboxGifts;
        fetchGifts();
    }
}

void GiftsManager::CleanUp() {
    OnPop_ = {};
}

void GiftsManager::OnBtnBack() {
    MusicController::playClickEffects();
    OnPop_(true);
    close();
}

Callback<bool> GiftsManager::leaver() {
    return {whileOpen(), [this](bool) {
                waitingForResponse_ = false;
                popScreen(ScreenType::Loader);
                OnPop_(true);
                close();
            }};
}

// ---- Tabs

void GiftsManager::onTabClick(TopScreen tab) {
    markTab(topScreen_);  // The strip has lit the tab by itself, before it has anything to show.
    if (tab != topScreen_) {
        MusicController::playClickEffects();
        openTab(tab);
    }
}

void GiftsManager::openTab(TopScreen tab) {
    nextPanel_ = tab;
    if (social::isFacebookLoggedIn()) {
        fetchGifts();
    } else {
        social::askForFacebookLogin({whileOpen(), [this](bool) { onFbScreenPop(); }}, rulesOf(tab).loginMessage);
    }
}

void GiftsManager::onFbScreenPop() {
    if (social::isFacebookLoggedIn()) {
        fetchGifts();
    } else if (isFirstTime_) {
        leaver()(true);
    } else {
        nextPanel_ = InboxGifts;
    }
}

void GiftsManager::awaitAnswer() {
    social::showLoader(leaver());
    waitingForResponse_ = true;
}

void GiftsManager::fetchGifts() {
    awaitAnswer();
    const auto answer = [this](int status, const auto* gifts) { getUserGiftsFromCloudCallback(status, gifts); };
    app().GetGiftsFromCloud(rulesOf(nextPanel_).fetchKind, {whileOpen(), answer});
}

void GiftsManager::popLoaderSoon() {
    // An operation that has begun meanwhile keeps its own loader.
    pellow::after(whileOpen(), 1s, [this] {
        if (!waitingForResponse_) {
            popScreen(ScreenType::Loader);
        }
    });
}

void GiftsManager::getUserGiftsFromCloudCallback(int status, const std::vector<UserGift>* resObj) {
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    popLoaderSoon();
    if (status == Status::YES && resObj) {
        cloudGiftList_ = *resObj;
        giftDef_ = app().GetGiftDef();
        nextPanel_ == InboxGifts ? checkInbox() : checkFriendsLeft();
    } else if (status == Status::NO) {
        social::showConnectivityError(leaver());
    } else if (!resObj) {
        social::showNoData(leaver());
    }
}

void GiftsManager::checkInbox() {
    if (giftDef_ && !cloudGiftList_.empty()) {
        displaySelectedTab(InboxGifts);
    } else {
        showEmptyInbox("You have no Gifts!");
    }
    popScreen(ScreenType::Loader);
}

void GiftsManager::checkFriendsLeft() {
    if (!giftDef_ || giftDef_->frndCount <= std::ssize(cloudGiftList_)) {
        showTextPanel(nextPanel_, "No Data is Available for your Profile.");
        topScreen_ = nextPanel_;
    } else if (!fbFriends_.empty()) {
        displaySelectedTab(nextPanel_);
    } else {
        waitingForResponse_ = true;
        return app().getFrndsProfile(social::listAnswer<UserProfile>(
            whileOpen(), [this](int status, const auto& friends) { getFriendsListCallBack(status, friends); }));
    }
    popScreen(ScreenType::Loader);
}

void GiftsManager::getFriendsListCallBack(int status, const std::vector<UserProfile>& friends) {
    waitingForResponse_ = false;
    popLoaderSoon();
    if (status != Status::YES) {
        social::showConnectivityError(leaver());
    } else if (!friends.empty()) {
        fbFriends_ = friends;
        displaySelectedTab(nextPanel_);
    } else if (nextPanel_ == RequestGifts) {
        pushScreen(ScreenType::ChoiceDialogSmall, ChoiceDialogSmallData{.message = app().getGiftPopupMsg(),
                                                                        .buttonText = Texts::share,
                                                                        .buttonCallback = {*this, shareGameLink},
                                                                        .onPop = leaver()});
    } else {
        social::showInfo("NO FRIEND", "You have no Friends Available", leaver());
    }
}

void GiftsManager::displaySelectedTab(TopScreen tab) {
    app().currentScene(rulesOf(tab).sceneName);
    currentTab(tab);
    topScreen_ = tab;
    if (tab == InboxGifts) {
        populateLVGiftInbox();
    } else {
        const GiftDef gift = giftDef_.value_or(GiftDef{});
        populateLVFriends(tab == SendGifts ? gift.sentDesc : gift.reqDesc);
    }
    refreshInboxBadge();
}

void GiftsManager::populateLVGiftInbox() {
    list_->initListviewManager(static_cast<int>(cloudGiftList_.size()), false);
    list_->OnRightBtnClick = {*this, [this](const auto& text, const auto& id) { onBtnListViewClick(text, id); }};
    for (const UserGift& gift : cloudGiftList_) {
        const bool isGift = gift.status == GiftStatus::GIFT_SENT;
        list_->addItem({.leftImage1Url = socialPicture(gift.fromUserFacebookId, "height=128&width=128"),
                        .leftText1 = gift.fromUserName,
                        .leftText2 = isGift ? gift.recDesc : gift.accDesc,
                        .rightBtnText = isGift ? "Accept" : "Send",
                        .rightBtnColor = isGift ? kit::Green.face : RequestColor,
                        .hiddenField1 = gift.fromUserId,
                        .hiddenField2 = std::to_string(gift.status)});
    }
    list_->itemsCompleted();
    action1_->setInteractable(!inboxGifts(GiftStatus::GIFT_REQUEST_SENT).empty());
    action2_->setInteractable(!inboxGifts(GiftStatus::GIFT_SENT).empty());
    if (cloudGiftList_.empty()) {
        showEmptyInbox(app().getInboxDefaultMsg());
        emptyInboxButton_->setActive(true);
    }
}

void GiftsManager::showEmptyInbox(std::string text) {
    showTextPanel(InboxGifts, std::move(text));
    topScreen_ = InboxGifts;
    inboxFoundEmpty();
    refreshInboxBadge();
}

void GiftsManager::populateLVFriends(const std::string& description) {
    list_->initListviewManager(static_cast<int>(fbFriends_.size()), false);
    for (const UserProfile& player : fbFriends_) {
        const bool hasGift = std::ranges::any_of(cloudGiftList_, [&](const UserGift& gift) {
            return gift.toUserId == player.userId || gift.fromUserId == player.userId;
        });
        list_->addItem({.leftImage1Url = player.getImageUrl(),
                        .leftText1 = player.firstName,
                        .leftText2 = description,
                        .isRightBtnEnable = false,
                        .isToggleEnable = true,
                        .isToggleIntractable = !hasGift,
                        .isChecked = true,
                        .hiddenField1 = player.userId,
                        .hiddenField2 = std::to_string(list_->itemIndex())});
    }
    list_->itemsCompleted();
    if (list_->getSelectedFriendsIds().empty()) {
        action1_->setInteractable(false);
        toggleAllRow_->setActive(false);
    }
}

// ---- Operations

void GiftsManager::onBtnGiftAction1Click() {
    MusicController::playClickEffects();
    if (topScreen_ == InboxGifts) {
        acceptRequests(inboxGifts(GiftStatus::GIFT_REQUEST_SENT));
    } else {
        giveToSelectedFriends();
    }
}

void GiftsManager::onBtnGiftAction2Click() {
    MusicController::playClickEffects();
    nextPanel_ = InboxGifts;
    acceptGifts(inboxGifts(GiftStatus::GIFT_SENT));
}

void GiftsManager::onBtnListViewClick(const std::string& btnText, const std::string& id) {
    MusicController::playClickEffects();
    const bool isGift = btnText == "Accept";
    for (UserGift* gift : inboxGifts(isGift ? GiftStatus::GIFT_SENT : GiftStatus::GIFT_REQUEST_SENT)) {
        if (gift->fromUserId == id) {
            return isGift ? acceptGifts({gift}) : acceptRequests({gift});
        }
    }
}

void GiftsManager::giveToSelectedFriends() {
    std::vector<UserProfile> receivers;
    for (const std::string& id : list_->getSelectedFriendsIds()) {
        if (const auto player = std::ranges::find(fbFriends_, id, &UserProfile::userId); player != fbFriends_.end()) {
            receivers.push_back(*player);
        }
    }
    const GiftDef gift = giftDef_.value_or(GiftDef{});
    if (receivers.empty()) {
        showNotification("Select a friend");
    } else if (topScreen_ == SendGifts) {
        app().SendGift(receivers, gift, beginOperation(receivers.size(), &GiftsManager::sendGiftCallback));
    } else {
        app().SendGiftRequest(receivers, gift,
                              beginOperation(receivers.size(), &GiftsManager::sendGiftRequestCallback));
    }
}

std::vector<UserGift*> GiftsManager::inboxGifts(int status) {
    std::vector<UserGift*> gifts;
    for (UserGift& gift : cloudGiftList_) {
        if (gift.status == status) {
            gifts.push_back(&gift);
        }
    }
    return gifts;
}

void GiftsManager::acceptGifts(const std::vector<UserGift*>& gifts) {
    app().AcceptGift(gifts, beginOperation(gifts.size(), &GiftsManager::acceptGiftCallback));
}

void GiftsManager::acceptRequests(const std::vector<UserGift*>& requests) {
    app().AcceptGiftRequest(requests, beginOperation(requests.size(), &GiftsManager::acceptGiftRequestCallback));
}

StatusCallBackDelegate GiftsManager::beginOperation(std::size_t giftCount, void (GiftsManager::*onAnswer)(int)) {
    msgType_ = giftCount;
    awaitAnswer();
    return {whileOpen(), std::bind_front(onAnswer, this)};
}

void GiftsManager::sendGiftCallback(int status) {
    endOperation(status, SendGifts, "Your generous Gift has been sent.\nThank You!",
                 "Your generous Gifts have been sent.\nThank You!");
}

void GiftsManager::sendGiftRequestCallback(int status) {
    endOperation(status, RequestGifts, "Your Gift has been Requested.", "Your Gifts have been Requested.");
}

void GiftsManager::acceptGiftCallback(int status) {
    endOperation(status, InboxGifts, "You have accepted a Gift. \nCheck your Coins.",
                 "You have accepted Gifts. \nCheck your Coins.");
}

void GiftsManager::acceptGiftRequestCallback(int status) {
    endOperation(status, InboxGifts, "Your generous Gift has been Sent.\nThank You!",
                 "Your generous Gifts have been Sent.\nThank You!");
}

void GiftsManager::endOperation(int status, TopScreen nextPanel, const char* singular, const char* plural) {
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    nextPanel_ = nextPanel;
    if (status == Status::YES) {
        social::showInfo("GIFTS", msgType_ == 1 ? singular : plural,
                         {whileOpen(), [this](bool) { onBtnGiftConfirmationClick(); }});
    } else {
        social::showConnectivityError(leaver());
    }
    popScreen(ScreenType::Loader);
}

void GiftsManager::onBtnGiftConfirmationClick() {
    fetchGifts();
}

void GiftsManager::shareGameLink() {
    try {
        NativeShareOlder::imageShare(Texts::shareText + Constants::storeRedirectUrl(),
                                     NativeShareOlder::sharePictureFile());
        app().logAnalyticsEvents("Gifts_App_Sharing");
    } catch (const std::exception& error) {
        logError("Exception in Share: {}", error.what());
    }
}

}  // namespace pellow
