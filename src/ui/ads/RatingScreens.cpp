/*
 * Asks for a star rating in two dialogs, which share a row of stars and the choice between the
 * in-app review sheet and the store's page. ReviewUsScreen swaps four bodies within one card: a
 * tap on the first stars leads to the store and then to thanks, or to a form whose text goes into
 * a support mail. RateUsScreen has a single row, sends five stars to the store and closes shortly
 * after fewer. Both report stars and dismissals to AppManager, and answer their caller when they
 * close.
 */
#include "ui/ads/RatingScreens.h"

#include "model/Constants.h"
#include "model/EventBusManager.h"
#include "model/Texts.h"
#include "platform/Device.h"
#include "platform/Sharing.h"
#include "services/AppManager.h"
#include "ui/kit/Inputs.h"
#include "ui/shell/DotsLoader.h"
#include "ui/shell/InAppReviewAndroid.h"
#include "ui/shell/OutsideLinks.h"

namespace pellow {
namespace {

constexpr int TopStars = 5;
constexpr int HappyStars = 4;
constexpr int MinFeedbackLength = 5;
constexpr float StarSize = 130;
constexpr auto RatingTitle = "Rate Us";
constexpr auto RatingQuestion = "Are you enjoying Pellow?\nTap a star to tell us.";

void logStars(int stars) {
    AppManager::instance().LogNativeRateEvent("NativeRate_" + std::to_string(stars));
}

/// Null where the store's page must do.
InAppReviewAndroid* reviewSheet(bool isNative) {
    return isNative && platform::device().isAndroid() ? InAppReviewAndroid::find() : nullptr;
}

void openStorePage() {
    platform::sharing().openUrl(OutsideLinks::storePageUrl());
}

}  // namespace

// ---- StarRow

void StarRow::onCreate() {
    Node& row = kit::row(node().setHeight(StarSize), StarSize, 16).stretch();
    // Counting from 1 gives each button the number it stands for: the third has a name ending in 3
    // and reports 3. The lambda copies the number because the loop variable changes.
    for (int stars = 1; stars <= TopStars; ++stars) {
        Node& button = row.addChild(name_ + std::to_string(stars)).setSize({StarSize, StarSize});
        button.add<Button>([this, stars] { tapped_(stars); });
        stars_.push_back(&kit::picture(button, "star", StarSize));
    }
}

void StarRow::fill(int stars) {
    for (Image* star : stars_) {
        // Compares first and counts down afterwards: fill(3) tests 3, 2, 1, 0 and -1, so the first
        // three stars are filled, and fill(0) empties them all. This relies on stars_ keeping the
        // order of the row.
        const bool filled = stars-- > 0;
        star->setPicture(filled ? "star" : "star_empty");
    }
}

// ---- ReviewUsScreen

void ReviewUsScreen::build() {
    Node& body = buildCard(kit::Violet);
    // The bodies are all built into the same card and kept, and enableDialog() picks the one that
    // shows.
    const auto addDialog = [&body] { return &kit::column(body, 36); };
    buildDefaultDialog(*(defaultRateDialog_ = addDialog()));
    buildReviewDialog(*(reviewDialog_ = addDialog()));

    loaderDialog_ = addDialog();
    kit::paragraph(*loaderDialog_, platform::device().isAndroid()
                                       ? "Please rate us on play store.\nIt helps us a lot!"
                                       : "Please rate us on apple store.\nIt helps us a lot!");
    dots_ = &loaderDialog_->spawn<DotsLoader>("Dots", 0.35s);
    dots_->node().setHeight(70);

    thanksDialog_ = addDialog();
    kit::picture(*thanksDialog_, "heart", 220);
    kit::paragraph(*thanksDialog_, "Your feedback helps us\nmake Pellow better.");
    kit::button(*thanksDialog_, "onBtnOk", Texts::ok, kit::Green, [this] { OnBtnBack(); });

    addCloseButton();
    links_ = &node().add<OutsideLinks>();
}

void ReviewUsScreen::buildDefaultDialog(Node& dialog) {
    kit::picture(dialog, "app_icon", 220);
    kit::paragraph(dialog, RatingQuestion);
    defaultStars_ =
        &dialog.spawn<StarRow>("Stars", "onBtnDefultStarsClick", [this](int n) { onBtnDefultStarsClick(n); });
    kit::textButton(dialog, "notNow", "Not now", [this] { OnBtnBack(); });
}

void ReviewUsScreen::buildReviewDialog(Node& dialog) {
    // takeStars() sets the face, and it runs before this body is first shown.
    smilyImage_ = &kit::icon(dialog, "", 170, kit::Gold.face);
    reviewStars_ =
        &dialog.spawn<StarRow>("Stars", "onBtnReviewStarsClick", [this](int n) { onBtnReviewStarsClick(n); });
    kit::paragraph(dialog, "Please leave your opinion.\nIt will help us make the game better!", kit::TextSize::Small);
    userInput_ = &kit::textArea(dialog, "userInput", "Write here", 300);
    kit::button(dialog, "onBtnReviewSubmitClick", "Submit", kit::Green, [this] { onBtnReviewSubmitClick(); });
}

// Puts back the text, stars and body that an earlier opening may have changed. isWaitingForDialog_
// is not reset here, since CleanUp() lowers it.
void ReviewUsScreen::Init(const ReviewUsScreenData& data) {
    data_ = data;
    // Set on the screen's own copy, so AppManager gets APP_REVIEW whatever type the caller filled
    // in.
    data_.popupObj.PopUpType = PopUpType::APP_REVIEW;
    dialogState_ = DialogState::Default;
    userInput_->setText("");
    defaultStars_->fill(0);
    reviewStars_->fill(0);
    enableDialog(defaultRateDialog_, RatingTitle);
    EventBusManager::subscribe(EvtType::NativeRatePop, whileOpen(), [this] { showThanksDialog(); });
    popIn();
}

void ReviewUsScreen::CleanUp() {
    data_.onPop = {};
    isWaitingForDialog_ = false;
    dots_->stopLoader();
    userInput_->blur();
}

void ReviewUsScreen::enableDialog(const Node* chosen, std::string title) {
    setTitle(std::move(title));
    for (Node* dialog : {defaultRateDialog_, reviewDialog_, loaderDialog_, thanksDialog_}) {
        dialog->setActive(dialog == chosen);
    }
}

void ReviewUsScreen::onBtnDefultStarsClick(int stars) {
    logStars(stars);
    takeStars(stars);
    // From home any number of stars goes on to showRating(). Elsewhere 5 does, while 1 to 4 open
    // the feedback form.
    if (stars == TopStars || data_.isFromHome) {
        showRating();
    } else {
        dialogState_ = DialogState::Review;
        enableDialog(reviewDialog_, "Feedback");
    }
}

void ReviewUsScreen::onBtnReviewStarsClick(int stars) {
    // Unlike the first row, this one logs no NativeRate_ event, though takeStars() still tells
    // AppManager. Raising the rating to five leaves the form for the store.
    takeStars(stars);
    if (stars == TopStars) {
        showRating();
    }
}

void ReviewUsScreen::takeStars(int stars) {
    MusicController::playClickEffects();
    AppManager::instance().onNativeRatePopUpShown(data_.popupObj, stars);
    currentStars_ = stars;
    // Filling both rows lets the feedback form open with the stars tapped in the first dialog.
    defaultStars_->fill(stars);
    reviewStars_->fill(stars);
    // Four stars get the satisfied face, three the dissatisfied one.
    smilyImage_->setIcon(stars >= HappyStars ? "sentiment_very_satisfied" : "sentiment_dissatisfied");
}

void ReviewUsScreen::showRating() {
    // Raises the flag and reads its old value in one step, so repeated taps within one opening go
    // to the store once.
    if (std::exchange(isWaitingForDialog_, true)) {
        return;
    }
    const auto thank = [this] { showThanksDialog(); };
    if (data_.isFromHome && platform::device().isAndroid()) {
        openStorePage();
        thank();
    } else if (auto* sheet = reviewSheet(data_.isNative)) {
        enableDialog(loaderDialog_, RatingTitle);
        dots_->showLoader();
        dots_->SetLoaderText("");
        // The thanks come after 3 s, or sooner if NativeRatePop is published or the app is paused.
        // A later trigger merely shows the same body again.
        pellow::after(whileOpen(), 3s, thank);
        sheet->showNativeDialog();
    } else {
        pellow::after(whileOpen(), 1s, thank);
        openStorePage();
    }
}

void ReviewUsScreen::onPause(bool paused) {
    // If the app is paused after the player was sent on, the body changes right away and the
    // thanks are there on return.
    if (paused && isWaitingForDialog_) {
        showThanksDialog();
    }
}

void ReviewUsScreen::showThanksDialog() {
    dialogState_ = DialogState::Thanks;
    dots_->stopLoader();
    enableDialog(thanksDialog_, "Thank you!");
}

void ReviewUsScreen::onBtnReviewSubmitClick() {
    const std::string review = userInput_->text();
    // The length is in UTF-16 units. "good" has 4, below the minimum of 5, so the dialog closes
    // with no mail and no logged review.
    if (utf16Length(review) < MinFeedbackLength) {
        OnBtnBack();
        return;
    }
    MusicController::playClickEffects();
    links_->openSoon(OutsideLinks::supportMailUrl("User feedback on Pellow", "Pellow team,\n\t\t\t  " + review));
    showThanksDialog();
    AppManager::instance().logUserReview(review, currentStars_);
}

void ReviewUsScreen::OnBtnBack() {
    // One who leaves on the way to the store has answered, though the first dialog may still be up.
    if (dialogState_ == DialogState::Default && !isWaitingForDialog_) {
        AppManager::instance().onNativeRatePopUpCancel(data_.popupObj);
    }
    answer(data_.onPop);
}

// ---- RateUsScreen

void RateUsScreen::build() {
    Node& body = buildCard(kit::Violet);
    setTitle(RatingTitle);
    addMessage().setText(RatingQuestion);
    stars_ = &body.spawn<StarRow>("Stars", "onBtnStarsClick", [this](int stars) { onBtnStarsClick(stars); });
    addCloseButton();
}

void RateUsScreen::Init(const AdsPopupData& data) {
    data_ = data;
    data_.popupObj.PopUpType = PopUpType::APP_REVIEW;
    rated_ = false;
    stars_->fill(0);
    setDialogSize(card().panel);
}

void RateUsScreen::onBtnStarsClick(int stars) {
    MusicController::playClickEffects();
    // Set at once, so that closing the dialog during the wait below is not reported as a cancel.
    rated_ = true;
    logStars(stars);
    AppManager::instance().onNativeRatePopUpShown(data_.popupObj, stars);
    if (stars < TopStars) {
        stars_->fill(stars);
        // Keeps the filled stars in view for a moment. The call is bound to this opening and
        // lapses if the player closes first.
        pellow::after(whileOpen(), 1.5s, [this] { pop(); });
        return;
    }
    if (auto* sheet = reviewSheet(data_.isNative)) {
        sheet->showNativeDialog();
    } else {
        openStorePage();
    }
    pop();
}

void RateUsScreen::OnBtnBack() {
    MusicController::playClickEffects();
    if (!rated_) {
        AppManager::instance().onNativeRatePopUpCancel(data_.popupObj);
    }
    pop();
}

void RateUsScreen::pop() {
    // Emptied before it is called, so a second pop() cannot answer the same caller again.
    guarded("the rating's callback", std::exchange(data_.onPop, {}));
    close();
}

}  // namespace pellow
