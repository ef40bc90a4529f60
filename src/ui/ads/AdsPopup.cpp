/*
 * Implements two forms of the same prompt. AdsPopup marks the pressed button in currentObj_,
 * passes it to AppManager, and then signs in, shares or opens the store page itself; a first share
 * moves it on to a Claim button through onPause() or a timer. AdsPopupOld picks a layout by type,
 * and its buttons end in finish(), which reports the press and answers the caller.
 */
#include "ui/ads/AdsPopup.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/draw/Graphics.h"
#include "model/Constants.h"
#include "model/Texts.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/Sharing.h"
#include "services/AppManager.h"
#include "ui/ads/Prize.h"
#include "ui/shell/NativeShareOlder.h"
#include "ui/shell/records/Account.h"

namespace pellow {
namespace {

/// Present once the reward for sharing has been paid.
constexpr auto ShareRewardKey = "RewardOnShare";
constexpr Seconds ClickTime = 0.2s;
// How long shareGame() waits before it offers the claim by itself, for a share that never pauses
// the game.
constexpr Seconds SharingTime = 4s;

void signIn(Callback<bool> onPop) {
    pushScreen(ScreenType::FBScreen, FBScreenData{.fbAction = FBAction::Login, .onPop = std::move(onPop)});
}

// Types other than sign-in and review get the share icon.
void showIconOf(const std::string& type, Icon& icon) {
    if (type == PopUpType::FB_LOGIN_POPUP) {
        icon.setIcon("cloud_sync").setColor(kit::Blue.face);
    } else if (type == PopUpType::APP_REVIEW) {
        icon.setIcon("star").setColor(kit::Gold.face);
    } else {
        icon.setIcon("share").setColor(kit::Green.face);
    }
}

}  // namespace

// ---- AdsPopup

void AdsPopup::build() {
    Node& body = buildCard(kit::Violet);
    iconImage_ = &kit::icon(body, "share", 200);
    rewardedShareLayout_ = &body.spawn<Prize>("Prize");
    msgText_ = &addMessage();
    shareBtn_ = &kit::button(body, "onBtnOKClick", "", kit::Green, [this] { onBtnOKClick(); });
    claimBtn_ = &kit::button(body, "onBtnClaimClick", "Claim", kit::Gold, [this] { onBtnClaimClick(); });
    noThanksBtn_ = &kit::textButton(body, "noThanksBtn", "No thanks", [this] { OnBtnBack(); });
    addCloseButton();
}

void AdsPopup::Init(const AdsPopupData& data) {
    currentObj_ = data.popupObj;
    onPop_ = data.onPop;
    // Clears what an earlier opening may have left, so a claim that was never made does not carry
    // over.
    isRewardPending_ = giveReward_ = false;
    setTitle(currentObj_.Title);
    shareBtn_->setText(currentObj_.BtnOkText);
    showClaim(false);

    // Only a share prompt whose reward has not been paid shows the prize. It takes the place of
    // both icon and message, which are hidden below.
    const bool rewarded = currentObj_.PopUpType == PopUpType::APP_SHARE && !prefs().hasKey(ShareRewardKey);
    showIconOf(currentObj_.PopUpType, *iconImage_);
    iconImage_->node().setActive(!rewarded);
    msgText_->setText(rewarded ? "" : currentObj_.Message).node().setActive(!rewarded);
    if (rewarded) {
        // If there is no such reward, rewardQty_ keeps its last value, which is 250 at first, and
        // the prize reads "+250".
        if (const auto reward = AppManager::instance().getReward(RewardTypes::FBSHARE)) {
            rewardQty_ = reward->hints;
        }
        rewardedShareLayout_->show(fmt::format("+{}", rewardQty_));
    }
    setDialogSize(card().panel);
}

void AdsPopup::CleanUp() {
    onPop_ = {};
    rewardedShareLayout_->hide();
}

void AdsPopup::onBtnOKClick() {
    // A second press while the 0.2 s delay runs is dropped, so AppManager is told once and
    // carryOut() is not queued twice.
    if (confirming_.running()) {
        return;
    }
    MusicController::playClickEffects();
    currentObj_.BtnOkPressed = true;
    AppManager::instance().performActionOnPopUp(currentObj_);
    confirming_ = pellow::after(whileOpen(), ClickTime, [this] { carryOut(); });
}

// Sign-in and sharing leave the prompt open: the first closes it through popper(), the second
// waits for a claim or a dismissal. The other types close at once.
void AdsPopup::carryOut() {
    const std::string& type = currentObj_.PopUpType;
    if (type == PopUpType::FB_LOGIN_POPUP) {
        signIn(popper());
    } else if (type == PopUpType::APP_SHARE) {
        shareGame();
    } else {
        // For a review, the prompt rules have opened the page already.
        if (type != PopUpType::APP_REVIEW) {
            platform::sharing().openUrl(Constants::playStoreAppUrl());
        }
        pop();
    }
}

void AdsPopup::shareGame() {
    try {
        NativeShareOlder::imageShare(Texts::shareTextGame + Constants::storeRedirectUrl(),
                                     NativeShareOlder::sharePictureFile());
    } catch (const std::exception& error) {
        logError("Exception in Share: {}", error.what());
    }
    // Once the reward has been paid, a further share arms no claim, and the Share and No thanks
    // buttons stay as they are.
    if (prefs().hasKey(ShareRewardKey)) {
        return;
    }
    isRewardPending_ = true;
    pellow::after(whileOpen(), SharingTime, [this] {
        // Both flags are tested because a pause moves the state from one to the other. If the
        // player has already come back and claimed, both are false and Claim is not shown again.
        if (isRewardPending_ || giveReward_) {
            showClaim(true);
        }
    });
}

void AdsPopup::onPause(bool paused) {
    // The exchange uses up the pending flag, so a pause counts only after a share. Going away sets
    // giveReward_, and coming back shows Claim: pending, pause, giveReward_, resume, claim. A
    // later pause changes nothing.
    if (paused && std::exchange(isRewardPending_, false)) {
        giveReward_ = true;
    } else if (!paused && giveReward_) {
        showClaim(true);
    }
}

void AdsPopup::showClaim(bool claimable) {
    // onBtnClaimClick() switches the button off, so it has to be made clickable again here and not
    // just visible.
    claimBtn_->setInteractable(claimable);
    claimBtn_->node().setActive(claimable);
    shareBtn_->node().setActive(!claimable);
    noThanksBtn_->node().setActive(!claimable);
}

void AdsPopup::onBtnClaimClick() {
    MusicController::playClickEffects();
    // Clearing both flags keeps the timer in shareGame() and the next resume from offering the
    // claim again while it is being paid.
    isRewardPending_ = giveReward_ = false;
    claimBtn_->setInteractable(false);
    const auto paid = AppManager::instance().giveReward(RewardTypes::FBSHARE);
    if (!paid) {
        pop();
        return;
    }
    // Written only after a payment. If giveReward() yields nothing, the key stays absent and the
    // next share prompt offers the reward again.
    prefs().setInt(ShareRewardKey, Status::YES);
    pushScreen(ScreenType::InfoDialog,
               InfoData{"Reward", fmt::format("You have been rewarded with {} Diamonds.", paid->hints),
                        Align::MiddleCenter, popper()});
}

void AdsPopup::OnBtnBack() {
    MusicController::playClickEffects();
    // An earlier confirmation must not be carried out a second time.
    currentObj_.BtnOkPressed = false;
    currentObj_.BtnCancelPressed = true;
    AppManager::instance().performActionOnPopUp(currentObj_);
    pop();
}

// Drops the flag it is given, so the prompt closes whether or not the sign-in succeeded. The
// callback is bound to whileOpen(), like the timers.
Callback<bool> AdsPopup::popper() {
    return {whileOpen(), [this](bool) { pop(); }};
}

void AdsPopup::pop() {
    guarded("a prompt's callback", onPop_);
    close();
}

// ---- AdsPopupOld

void AdsPopupOld::build() {
    Node& body = buildCard();
    message_ = &addMessage();
    quoteCard_ = &kit::column(body, kit::Gap, Insets::all(kit::Margin)).setName("QuoteCard");
    quoteCard_->add<Box>(kit::WellColor, kit::Corner);
    kit::icon(*quoteCard_, "format_quote", 110, kit::Gold.face);
    quote_ = &kit::paragraph(*quoteCard_, "", kit::TextSize::Body, kit::TextColor, Align::MiddleCenter, 700);
    // Init() addresses these by position: 0 is cancel, 1 is OK and 2 is the sign-in button. The
    // numbers in the names follow another order, so moving an entry means changing the indexes
    // there.
    buttons_ = kit::buttonRow(body, {{"onBtn2Click", "", kit::Slate, [this] { OnBtnBack(); }},
                                     {"onBtn1Click", "", kit::Green, [this] { finish(currentObj_.BtnOkPressed); }},
                                     {"onBtn3Click", "", kit::Blue, [this] { onBtn3Click(); }}});
    addCloseButton();
}

void AdsPopupOld::Init(const AdsPopupOldData& data) {
    using enum AdsPopupOldData::AdsPopupType;
    currentObj_ = data.popupObj;
    onPop_ = data.onPop;
    const auto type = data.type;
    setTitle(type == Choice || type == Info ? "" : currentObj_.Title);
    message_->setText(currentObj_.Message).node().setActive(type != Quotation);
    quote_->setText(currentObj_.Message);
    quoteCard_->setActive(type == Quotation);
    // Info and Quotation keep button 1 alone, FbSmall shows 0 and 2, and the remaining types show
    // 0 and 1.
    buttons_[0]->setText(currentObj_.BtnCancelText).node().setActive(type != Info && type != Quotation);
    buttons_[1]->setText(type == Info ? Texts::ok : currentObj_.BtnOkText).node().setActive(type != FbSmall);
    buttons_[2]->setText(currentObj_.BtnOkText).node().setActive(type == FbSmall);
    setDialogSize(card().panel);
}

void AdsPopupOld::onBtn3Click() {
    if (currentObj_.PopUpType == PopUpType::FB_LOGIN_POPUP) {
        // Passes no callback, because finish() answers this prompt straight away and nothing is
        // left to close when the sign-in ends.
        signIn({});
    }
    finish(currentObj_.BtnOkPressed);
}

void AdsPopupOld::finish(bool& pressed) {
    // The reference points into currentObj_, so this must be set before the record goes to
    // AppManager on the next line.
    pressed = true;
    AppManager::instance().performActionOnPopUp(currentObj_);
    if (quoteCard_->active()) {
        // The card is captured before answer() runs, while it is still on show. This happens for a
        // cancel as well as for OK.
        saveCard();
    }
    answer(std::exchange(onPop_, {}));
}

void AdsPopupOld::saveCard() const {
    try {
        const Path folder = platform::device().dataDir() / "Cards";
        std::filesystem::create_directories(folder);
        // The number of entries in the folder becomes the new file's number: an empty folder gives
        // Card0.jpg, one with three entries Card3.jpg. The folder is created first because the
        // iterator throws if it is missing.
        const auto count = std::ranges::distance(std::filesystem::directory_iterator(folder));
        Graphics::instance().capture(*quoteCard_).saveJpeg(folder / fmt::format("Card{}.jpg", count));
    } catch (const std::exception& error) {
        // A failed save ends here, so finish() still goes on to answer the caller.
        logError("The quotation's card could not be saved: {}", error.what());
    }
}

}  // namespace pellow
