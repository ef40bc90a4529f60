#pragma once

#include "ui/shell/dialogs/StandardDialog.h"
#include "ui/shell/records/Ads.h"

namespace pellow {

class Prize;

/// Asks the player to sign in, to review the game or to share it. The first share can be claimed for coins.
class AdsPopup : public StandardDialog<AdsPopupData> {
    void build() override;
    void Init(const AdsPopupData& data) override;
    void OnBtnBack() override;
    void CleanUp() override;
    void onPause(bool paused) override;

    void onBtnOKClick();
    void onBtnClaimClick();
    void carryOut();
    void shareGame();
    void showClaim(bool claimable);
    Callback<bool> popper();
    void pop();

    Text* msgText_ = nullptr;
    Icon* iconImage_ = nullptr;
    Prize* rewardedShareLayout_ = nullptr;
    kit::ExButton* shareBtn_ = nullptr;
    kit::ExButton* claimBtn_ = nullptr;
    Text* noThanksBtn_ = nullptr;

    PopUp currentObj_;
    Callback<> onPop_;
    RoutineHandle confirming_;
    int rewardQty_ = 250;
    /// The player has gone to share, and may claim on coming back.
    bool isRewardPending_ = false;
    bool giveReward_ = false;
};

/// The prompt's older form, which has a layout for each AdsPopupType and leaves the action to the prompt rules.
class AdsPopupOld : public StandardDialog<AdsPopupOldData> {
    void build() override;
    void Init(const AdsPopupOldData& data) override;
    void OnBtnBack() override { finish(currentObj_.BtnCancelPressed); }

    void onBtn3Click();
    void finish(bool& pressed);
    void saveCard() const;

    Text* message_ = nullptr;
    Node* quoteCard_ = nullptr;
    Text* quote_ = nullptr;
    std::vector<kit::ExButton*> buttons_;

    PopUp currentObj_;
    Callback<> onPop_;
};

}  // namespace pellow
