#pragma once

#include "ui/shell/Screen.h"
#include "ui/shell/records/Account.h"

namespace pellow {

class OutsideLinks;
class PrivacyActions;
class Text;

/// The privacy settings: the policy and the terms, the player's two choices, and requesting or deleting their data.
class PublicPolicy : public Screen<PublicPolicyData> {
    void build() override;
    void Init(const PublicPolicyData& data) override;
    void CleanUp() override { onPop_ = {}; }
    void OnBtnBack() override;

    void showChoices();
    void onBtnPrivatePolicy();
    void onBtnTerms();
    void onBtnTargetAds();
    void onBtnHideAndShowData();
    void onBtnRequestData();
    void onBtnDeleteData();

    Text* btnHideText_ = nullptr;
    Text* btnConsentText_ = nullptr;
    OutsideLinks* links_ = nullptr;
    PrivacyActions* actions_ = nullptr;

    Callback<> onPop_;
};

}  // namespace pellow
