// What the gifts screen looks like.
#include "model/Globals.h"
#include "ui/kit/Notification.h"
#include "ui/social/GiftsManager.h"

namespace pellow {
namespace {

using enum GiftsManager::TopScreen;

constexpr GiftsManager::TopScreen TabOrder[] = {InboxGifts, SendGifts, RequestGifts};
constexpr float TabsRoom = kit::TabsHeight + kit::Gap + 12;
constexpr float ToggleAllHeight = kit::Target;
constexpr float ActionsRoom = kit::ButtonHeight + 2 * kit::Gap + kit::Gap;

}  // namespace

void GiftsManager::build() {
    const kit::Page page = kit::page(node(), "Gifts");
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    coins_ = &kit::coinCounter(page.header.node());

    Node& bulb = kit::picture(page.header.node(), "bulb", 90).node().place(Anchor::Left, {160, 0}).setActive(false);
    hintsBadge_ = &kit::label(bulb.spawn<Box>("HintsBadge", kit::Red.face, Box::Round).node(), "", 30);
    hintsBadge_->node().stretch();

    list_ = &page.body.spawn<GiftListViewManager>("List");
    // The list takes the height down to its buttons, and the well shows it however few the gifts are.
    listWell_ = &kit::well(list_->node(), kit::Corner).node().stretch({.left = kit::Gap, .right = kit::Gap});
    listWell_->sendToBack();
    textPanel_ = &kit::emptyState(page.body, "card_giftcard", "");
    emptyInboxButton_ = &kit::button(textPanel_->node(), "onBtnEmptyInboxClick", "Request Gift", kit::Violet, [this] {
                             onTabClick(RequestGifts);
                         }).node();
    buildTabs(page.body);
    buildActions(page.body);
}

void GiftsManager::buildTabs(Node& body) {
    tabs_ = &kit::tabs(body);
    tabs_->node().dockTop(tabs_->node().height(), kit::Gap, kit::Margin);
    Button& inbox = tabs_->addTab("onBtnTabInboxGiftsClick", "Inbox", [this] { onTabClick(InboxGifts); });
    tabs_->addTab("onBtnTabSendGiftsClick", "Send", [this] { onTabClick(SendGifts); });
    tabs_->addTab("onBtnTabRequestGiftsClick", "Request", [this] { onTabClick(RequestGifts); });
    inboxBadge_ = &kit::badge(inbox.node());

    toggleAllRow_ = &kit::row(body, ToggleAllHeight, 0, Anchor::Right, kit::Gap);
    toggleAllRow_->dockTop(ToggleAllHeight, TabsRoom, kit::Margin);
    kit::word(*toggleAllRow_, "Select all", kit::TextSize::Small, kit::QuietText);
    toggleAll_ = &toggleAllRow_->spawn<CheckBox>("onBtnToggleAllClick");
    toggleAll_->onChanged.connect(*this, [this](bool status) { list_->setAllToggle(status); });
}

void GiftsManager::buildActions(Node& body) {
    const auto buttons = kit::buttonRow(
        body, {{"onBtnGiftAction1Click", "", kit::Green, [this] { onBtnGiftAction1Click(); }},
               {"onBtnGiftAction2Click", "Accept All", kit::Green, [this] { onBtnGiftAction2Click(); }}});
    action1_ = buttons[0];
    action2_ = buttons[1];
    action1_->node().parent()->dockBottom(kit::ButtonHeight, kit::Margin, kit::Margin);
}

void GiftsManager::markTab(TopScreen tab) {
    tabs_->select(-1);
    for (int index = 0; index < std::ssize(TabOrder); ++index) {
        tabs_->node().child(index).get<Button>()->setInteractable(TabOrder[index] != tab);
        if (TabOrder[index] == tab) {
            tabs_->select(index);
        }
    }
}

void GiftsManager::currentTab(TopScreen tab) {
    const bool isInbox = tab == InboxGifts;
    markTab(tab);
    textPanel_->node().setActive(false);
    listWell_->setActive(true);
    toggleAllRow_->setActive(!isInbox);
    toggleAll_->setOn(true);

    action1_->setText(isInbox ? "Send All" : tab == SendGifts ? "Send" : "Request Gift");
    action1_->setTone(kit::Tone::of(tab == SendGifts ? kit::Green.face : RequestColor));
    action1_->node().setActive(true);
    action2_->node().setActive(isInbox);
    action1_->setInteractable(true);
    action2_->setInteractable(true);
    list_->node().stretch({.top = TabsRoom + (isInbox ? 0 : ToggleAllHeight - kit::Gap), .bottom = ActionsRoom});
}

void GiftsManager::showTextPanel(TopScreen tab, std::string text) {
    markTab(tab);
    for (Node* part : {toggleAllRow_, emptyInboxButton_, &action1_->node(), &action2_->node()}) {
        part->setActive(false);
    }
    textPanel_->node().setActive(!text.empty());
    listWell_->setActive(false);
    textPanel_->set("card_giftcard", std::move(text));
    list_->Clear();
}

void GiftsManager::refreshInboxBadge() {
    inboxBadge_->setCount(std::max(globals().GiftInboxCount, 0));
}

void GiftsManager::setNotificationImages() {
    constexpr float Height = 55;
    const int hints = globals().userProfile->remainingHints;
    const auto [width, x] = hints > 999 ? Vec2{99, 60} : hints > 99 ? Vec2{75, 58} : Vec2{55, 50};
    Node& badge = *hintsBadge_->setText(std::to_string(hints)).node().parent();
    badge.setSize({width, Height}).setPosition({x, 40}).parent()->setActive(true);
}

void GiftsManager::showNotification(std::string msg) {
    auto& toast = node().spawn<Notification>("Notification");
    toast.node().place(Anchor::Bottom, {0, ActionsRoom + kit::Gap});
    toast.show(std::move(msg));
}

}  // namespace pellow
