// What the settings look like.
#include "model/Texts.h"
#include "ui/kit/Kit.h"
#include "ui/settings/Settings.h"
#include "ui/settings/SettingsFooterLayout.h"
#include "ui/shell/OutsideLinks.h"
#include "ui/shell/PrivacyActions.h"

namespace pellow {
namespace {

using enum SettingsItemType;

/// Lower than the kit's rows, so that the usual list fits above the tab bar at full size. On a taller window the rows
/// grow into the room.
constexpr float RowHeight = 122;

Node& rowCard(Node& list) {
    return kit::cardColumn(list, 0, {kit::Gap, 10, kit::Gap, 10});
}

// Makes an owned string of the view, since the kit's rows are given their names as strings.
std::string nodeName(SettingsItemType type) {
    return std::string(settingsItemName(type));
}

}  // namespace

void Settings::build() {
    links_ = &node().add<OutsideLinks>();
    privacy_ = &node().add<PrivacyActions>(PrivacyActions::Footer::Hidden);

    const kit::Page page = kit::page(node(), "Settings");
    btnBack_ = &kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); }).node();

    // The list sits in a holder so that it can be scaled by itself: SettingsFooterLayout shrinks
    // the list and gives the holder the height that then shows, which is what the scrolling column
    // measures.
    Node& holder = kit::scrollColumn(page.body, 0, {}).addChild("Holder");
    Node& list = kit::column(holder, kit::Gap, {kit::Margin, 36, kit::Margin, kit::Gap}).place(Anchor::Top);
    footer_ = &holder.add<SettingsFooterLayout>(list);
    buildSwitches(list);
    buildLinks(list);
    buildSocialPages(list);
    versionText_ = &kit::label(list, "", kit::TextSize::Caption, kit::QuietText);
    versionText_->node().setHeight(60);

    // Added to the screen's own node and not to the list, so it neither scrolls nor shrinks with
    // the rows.
    Node& notification = node().addChild("Notification").place(Anchor::Bottom, {0, 300}, {760, kit::Target});
    notificationImage_ = &notification.spawn<Box>("Image", Color::Black, Box::Round).node().stretch();
    notificationText_ = &kit::label(notification, "", kit::TextSize::Small);
    // Must come after both pointers are set, as it writes through them.
    ResetNotification();
}

// The toggles are built as off and get their true state when Init calls RefreshToggleUI. The value
// a toggle reports is ignored: the click flips the setting itself, and the toggle is redrawn from
// that.
void Settings::buildSwitches(Node& list) {
    Node& card = rowCard(list);
    const auto addSwitch = [&](SettingsItemType type, std::string icon, std::string text) {
        auto& toggle = kit::toggleRow(card, nodeName(type), std::move(icon), std::move(text), false,
                                      [this, type](bool) { onSettingsItemClick(type); });
        buttons_[type] = &kit::roomy(toggle.node().setHeight(RowHeight));
    };
    addSwitch(Music, "music_note", "Music");
    addSwitch(Sound_Effects, "volume_up", "Sounds");
    addSwitch(Vibration, "vibration", "Vibration");
}

// linkRow returns the label, so the row is reached as its parent, and it is the row that gets the
// height and goes into buttons_. The label is returned for rows whose words change later.
Text& Settings::addLink(Node& card, SettingsItemType type, std::string icon, std::string text) {
    Text& label = kit::linkRow(card, nodeName(type), std::move(icon), std::move(text),
                               [this, type] { onSettingsItemClick(type); });
    buttons_[type] = &kit::roomy(label.node().parent()->setHeight(RowHeight));
    return label;
}

void Settings::buildLinks(Node& list) {
    Node& card = rowCard(list);
    addLink(card, Rate_Us, "star", "Rate us");
    addLink(card, Contact_Us, "email", "Contact us");
    addLink(card, MoreGames, "apps", "More games");
    addLink(card, View_Privacy_Policy, "policy", "Privacy policy");
    addLink(card, Terms, "description", "Terms");
    buildPrivacyRows(card);
}

// The rows for hiding data and for consent start without words, and their labels are kept to be
// filled in. The consent form has no item type, so its click goes straight to its own method and
// its row is kept in btnConsentForm_.
void Settings::buildPrivacyRows(Node& card) {
    addLink(card, Request_Your_Data, "download", Texts::PolicyContents::requestTitle);
    btnHideText_ = &addLink(card, Hide_Your_Data, "visibility_off", "");
    btnConsentText_ = &addLink(card, Turn_Off_Consent, "verified_user", "");
    Text& form = kit::linkRow(card, "onBtnPrivacyPolicySettingsClick", "verified_user", "Privacy Settings",
                              [this] { onBtnPrivacyPolicySettingsClick(); });
    btnConsentForm_ = &kit::roomy(form.node().parent()->setHeight(RowHeight));
    addLink(card, Delete_Your_Data, "delete", Texts::PolicyContents::deleteTitle);
}

void Settings::buildSocialPages(Node& list) {
    // As high as the rows of the cards above, and growing with them.
    Node& row = kit::roomy(kit::row(list, RowHeight));
    // This is a copy of the style, so the change takes effect only when setStyle hands it back.
    StackStyle style = row.get<Stack>()->style();
    style.fill = true;
    row.get<Stack>()->setStyle(style);
    const auto addPage = [&](SettingsItemType type, std::string icon, std::string text) {
        auto& button =
            kit::button(row, nodeName(type), std::move(text), kit::Slate, [this, type] { onSettingsItemClick(type); });
        // The three buttons share the width through grow. They are not entered in buttons_, so a
        // lookup there must not ask for their types.
        kit::grow(button.setIcon(std::move(icon), 48).setTextSize(kit::TextSize::Small).node().setHeight(RowHeight));
    };
    addPage(Like_FB, "thumb_up", "Facebook");
    addPage(Follow_Insta, "photo_camera", "Instagram");
    addPage(Follow_Twitter, "chat_bubble", "Twitter");
}

}  // namespace pellow
