/*
 * Declares a screen that is built once and then driven by clicks on its rows. The pointers are
 * null until build() sets them, and Init and the click handlers use them unchecked, so build()
 * must come first. They point to nodes and components in the screen's own tree, which owns them.
 */
#pragma once

#include <map>
#include <string>

#include "ui/settings/SettingsFooterLayout.h"
#include "ui/settings/SettingsItem.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Settings.h"

namespace pellow {

class OutsideLinks;
class PrivacyActions;
class Text;

/// The settings: the player's switches, the links to the maker, and the privacy actions.
class Settings : public Screen<SettingsData> {
public:
    void OnBtnBack() override;
    // Each row and social button built for an item type comes through here.
    void onSettingsItemClick(SettingsItemType itemType);
    /// Opens the ad service's own consent form.
    void onBtnPrivacyPolicySettingsClick();

    void CopyToClipBoard(const std::string& data);
    // Replaces a message that is still showing, while CopyToClipBoard lets it stand.
    void ShowNotification(std::string msg);
    /// Pays for a rewarded video.
    static void onVideoPop(bool giveReward);

private:
    // SettingsLayout.cpp
    void build() override;
    void buildSwitches(Node& list);
    void buildLinks(Node& list);
    void buildPrivacyRows(Node& card);
    void buildSocialPages(Node& list);
    Text& addLink(Node& card, SettingsItemType type, std::string icon, std::string text);

    // Settings.cpp
    void Init(const SettingsData& data) override;
    void initSettingItems();
    void RefreshToggleUI();
    void confirmGameReset();
    Routine fadeNotification();
    void ResetNotification();
    Callback<> footerRestorer();

    // SettingsPrivacy.cpp
    void showPrivacyRows();
    void onBtnRequestData();
    void onRequestConfirmation();
    void onBtnHideAndShowData();
    void onBtnTargetAds();

    Node* btnBack_ = nullptr;
    SettingsFooterLayout* footer_ = nullptr;
    Text* versionText_ = nullptr;
    Text* btnHideText_ = nullptr;
    Text* btnConsentText_ = nullptr;
    // Holds the switch and link rows; the social buttons and the consent form's row are not
    // entered.
    std::map<SettingsItemType, Node*> buttons_;
    Node* btnConsentForm_ = nullptr;
    Node* notificationImage_ = nullptr;
    Text* notificationText_ = nullptr;
    OutsideLinks* links_ = nullptr;
    PrivacyActions* privacy_ = nullptr;

    Callback<> onPop_;
    // Kept so that a new message can stop the routine of the last one.
    RoutineHandle notification_;
    bool notificationActive_ = false;
};

}  // namespace pellow
