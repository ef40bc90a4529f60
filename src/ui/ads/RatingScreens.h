#pragma once

#include "ui/shell/dialogs/StandardDialog.h"
#include "ui/shell/records/Ads.h"

namespace pellow {

class DotsLoader;
class OutsideLinks;
class TextInput;

/// Five stars to tap, named "<name>1" to "<name>5".
class StarRow : public Component {
public:
    StarRow(std::string name, std::function<void(int stars)> tapped)
        : name_(std::move(name)), tapped_(std::move(tapped)) {}

    void fill(int stars);

private:
    void onCreate() override;

    std::string name_;
    std::function<void(int)> tapped_;
    std::vector<Image*> stars_;
};

/// Asks for one to five stars. Five lead to the store, fewer to a form for feedback, and both end in thanks.
class ReviewUsScreen : public StandardDialog<ReviewUsScreenData> {
    enum class DialogState { Default, Review, Thanks };

    void build() override;
    void buildDefaultDialog(Node& dialog);
    void buildReviewDialog(Node& dialog);
    void Init(const ReviewUsScreenData& data) override;
    void OnBtnBack() override;
    void CleanUp() override;
    void onPause(bool paused) override;

    void onBtnDefultStarsClick(int stars);
    void onBtnReviewStarsClick(int stars);
    void onBtnReviewSubmitClick();
    void takeStars(int stars);
    void showRating();
    void showThanksDialog();
    void enableDialog(const Node* chosen, std::string title);

    Node* defaultRateDialog_ = nullptr;
    Node* reviewDialog_ = nullptr;
    Node* loaderDialog_ = nullptr;
    Node* thanksDialog_ = nullptr;
    StarRow* defaultStars_ = nullptr;
    StarRow* reviewStars_ = nullptr;
    Icon* smilyImage_ = nullptr;
    TextInput* userInput_ = nullptr;
    DotsLoader* dots_ = nullptr;
    OutsideLinks* links_ = nullptr;

    ReviewUsScreenData data_;
    DialogState dialogState_ = DialogState::Default;
    int currentStars_ = 1;
    /// The player has been sent to the store.
    bool isWaitingForDialog_ = false;
};

/// The older rating: one row of stars, and no feedback.
class RateUsScreen : public StandardDialog<AdsPopupData> {
    void build() override;
    void Init(const AdsPopupData& data) override;
    void OnBtnBack() override;

    void onBtnStarsClick(int stars);
    void pop();

    StarRow* stars_ = nullptr;
    AdsPopupData data_;
    bool rated_ = false;
};

}  // namespace pellow
