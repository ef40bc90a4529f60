#pragma once

#include "ui/shell/Screen.h"
#include "ui/shell/records/Settings.h"

namespace pellow {

class OutsideLinks;
class PrivacyActions;
class Text;

/// The game's version, and the ways to its policy, its support, its store page and its maker's social pages.
class AboutScreen : public Screen<AboutData> {
    void build() override;
    void buildLinks(Node& card);
    void buildSocialButtons(Node& card);
    void Init(const AboutData& data) override;
    void OnBtnBack() override;

    void onBtnPrivatePolicyClick();
    void onBtnReviewClick();
    void onBtnFbLikeClick();

    Text* versionText_ = nullptr;
    Text* btnPrivacyPolicyText_ = nullptr;
    Text* btnReviewText_ = nullptr;
    Node* btnDeleteData_ = nullptr;
    OutsideLinks* links_ = nullptr;
    PrivacyActions* privacy_ = nullptr;

    Callback<bool> onPop_;
    bool offersPrivacySettings_ = false;
};

}  // namespace pellow
