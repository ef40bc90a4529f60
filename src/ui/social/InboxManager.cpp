#include "ui/social/InboxManager.h"

#include "base/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Engine.h"
#include "model/Utillites.h"
#include "services/AppManager.h"
#include "services/MusicController.h"
#include "store/DatabaseManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/list/ListViewZembra.h"
#include "ui/social/SocialDialogs.h"

namespace pellow {
namespace {

constexpr auto Title = "INBOX";
constexpr auto LoadingTitle = "LOADING...";
constexpr float AsideX = 1600;
/// The navigator holds a panel 75 below the centre.
constexpr float PanelTop = 150;

/// Answers the part of it that lies below the banner.
Node& addPanel(Node& parent, std::string name) {
    Node& panel = parent.addChild(std::move(name)).stretch({.top = PanelTop}).setX(AsideX);
    return panel.addChild("Content").stretch({.top = kit::HeaderHeight - PanelTop});
}

std::string dateText(const UserInbox& message) {
    const auto date = DateTime::parse(message.updatedAt);
    if (!date) {
        logError("The date of inbox message {} cannot be read", message.id);
    }
    return date ? date->format("MMM d, hh:mm tt") : "";
}

}  // namespace

void InboxManager::onCreate() {
    Node& inbox = node().addChild("Inbox").stretch().setX(AsideX).setClipping(true);
    const kit::Page page = kit::page(inbox, Title);
    kit::backButton(page, "onBtnBackClick", [this] { onBtnBackClick(); });

    listViewInbox_ =
        &addPanel(inbox, "InboxPanel")
             .add<ListViewZembra>(ListRowLayout{.leftText3 = true, .rightText3 = true}, ListViewZembra::Order::AsAdded);
    kit::spinner(addPanel(inbox, "Loader")).setActive(false);
    auto& error = kit::emptyState(addPanel(inbox, "ErrorPanel"), "mail", "");
    infoText_ = error.node().getInChildren<Text>();
    kit::button(error.node(), "onBtnRetryClick", "Retry", kit::Blue, [this] { onBtnRetryClick(); });

    navController_.currentPanelName = "Inbox";
    navController_.currentTitleText = Title;
    navController_.topBanner = page.header.node().bringToFront();
}

void InboxManager::loadInbox() {
    AppManager::instance().currentScene(SceneTypes::INBOX);
    navController_.BringOnTop("Inbox");
    engine().keyboard().interceptBack(whileOpen_, [this] { onBtnBackClick(); });
    if (DatabaseManager::instance().GetUserInboxMessages().empty()) {
        navController_.overlayPanelToNavigate("Loader", LoadingTitle);
    }
    askForMessages();
}

void InboxManager::askForMessages() {
    awaitsMessages_ = true;
    AppManager::instance().getUserInboxMessages(social::listAnswer<UserInbox>(
        *this, [this](int status, const auto& messages) { getInboxCallBack(status, messages); }));
}

void InboxManager::getInboxCallBack(int status, const std::vector<UserInbox>& messages) {
    if (!awaitsMessages_) {
        return;
    }
    if (status != Status::YES || messages.empty()) {
        return showError(status == Status::YES ? ErrorType::NoDataInInbox : ErrorType::InboxLoadFail);
    }
    populateLVInbox(messages);
    if (navController_.currentPanelName != "InboxPanel") {
        navController_.overlayPanelToNavigate("InboxPanel", Title);
    }
}

void InboxManager::populateLVInbox(const std::vector<UserInbox>& messages) {
    clearListViews();
    for (const UserInbox& message : messages) {
        const int row = listViewInbox_->Add({.leftText1 = message.title,
                                             .leftText3 = message.msg,
                                             .rightText3 = dateText(message),
                                             .hiddenField1 = std::to_string(message.id)});
        if (message.isRead == Status::NO) {
            listViewInbox_->Select(row);
        }
    }
}

void InboxManager::clearListViews() {
    listViewInbox_->Clear();
}

void InboxManager::showError(ErrorType errorType) {
    if (navController_.currentPanelName == "ErrorPanel" || errorType == ErrorType::NoInternet) {
        return;
    }
    const bool isEmpty = errorType == ErrorType::NoDataInInbox;
    if (isEmpty) {
        infoText_->setText("No messages in your Inbox.");
    } else if (Utillites::isInternetAvailable()) {
        infoText_->setText("Server is Busy at the Moment :(\n Please, try after a few Minutes.");
    } else {
        infoText_->setText(
            "There Seems to be a Connectivity Issue. \nPlease, check your Internet Connection and try again.");
    }
    navController_.overlayPanelToNavigate("ErrorPanel", isEmpty ? Title : "ERROR");
}

void InboxManager::onBtnRetryClick() {
    MusicController::playClickEffects();
    navController_.overlayPanelToNavigate("Loader", LoadingTitle);
    askForMessages();
}

void InboxManager::onBtnBackClick() {
    MusicController::playClickEffects();
    DatabaseManager::instance().UpdateUserInboxMessageStatus();
    awaitsMessages_ = false;
    whileOpen_.renew();
    clearListViews();
    navController_.RemoveFromTop("Inbox");
    btnBackCallback.emit();
}

}  // namespace pellow
