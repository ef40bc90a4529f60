// The dialogs whose buttons the caller chooses.
#include "base/Log.h"
#include "ui/shell/dialogs/StandardDialog.h"

namespace pellow {
namespace {

/// The colours in which the dialogs differ; all share the green and the social network's blue.
/// Every choice dialog gives a button colour the kit's tone of it; a sign-in button is blue like any second action.
kit::Tone toneOf(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green:
            return kit::Green;
        case ButtonColor::Red:
            return kit::Red;
        case ButtonColor::Facebook:
        case ButtonColor::Blue:
            return kit::Blue;
    }
    return kit::Slate;
}

/// A message over a number of buttons, each with a callback of its own.
template <class Data>
class ButtonListDialog : public StandardDialog<Data> {
public:
    // Hides all the buttons before the base class handles the record, because show only ever
    // switches buttons on. Without this, a record with two buttons shown after one with five would
    // leave three old buttons in view.
    void Init(const std::any& data) override {
        for (kit::ExButton* button : buttons_) {
            button->node().setActive(false);
        }
        Screen<Data>::Init(data);
    }

protected:
    // Called once from a dialog's build, before show can run. The message goes in first and so
    // stands above the column of buttons.
    void buildWith(int buttonCount) {
        Node& body = this->buildCard();
        message_ = &this->addMessage();
        Node& column = kit::column(body);
        for (int i = 0; i < buttonCount; ++i) {
            // The names count from one and the indices from zero: the first button is onBtn1Click
            // and calls choose(0). The index is captured by value, since the loop variable is gone
            // by the time of a press.
            buttons_.push_back(&kit::button(column, fmt::format("onBtn{}Click", i + 1), "", kit::Green,
                                            [this, i] { this->answer([this, i] { choose(i); }); }));
        }
        this->addCloseButton();
    }

    /// Shows no button at all when the record's lists do not fit.
    void show(const Data& data) {
        // Kept as a copy because the callbacks are needed later, when a button is pressed.
        data_ = data;
        this->setTitle(data.title);
        message_->setText(data.message);

        // The texts decide how many buttons appear, and the other two lists must match them. Three
        // texts with two colours give a logged error and a card with title and message but no
        // buttons; an empty record passes the checks and shows none either.
        const std::size_t count = data.buttonTexts.size();
        if (count > buttons_.size()) {
            logError("The Choice Dialog does not have enough buttons");
        } else if (data.buttonCallbacks.size() != count || data.buttonColors.size() != count) {
            logError("The Length of buttons[], buttonColors[] and buttonCallbacks[] should be the same");
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                buttons_[i]->setText(data.buttonTexts[i]).setTone(toneOf(data.buttonColors[i]));
                buttons_[i]->node().setActive(true);
            }
        }
    }

    // The record on show. It holds the callbacks until CleanUp empties it.
    Data data_;
    Text* message_ = nullptr;
    std::vector<kit::ExButton*> buttons_;

private:
    // Made pure again, so that each dialog has to supply its own version, which must call show to
    // fill the card.
    void Init(const Data& data) override = 0;
    // Runs the callback at a zero-based index. It is left to the dialogs because their callbacks
    // differ: one kind takes a bool, the other nothing.
    virtual void choose(int index) = 0;
    // Lets go of the callbacks, and with them whatever they have captured.
    void CleanUp() override { data_ = {}; }
};

// Up to six buttons, whose callbacks are each given true.
class ChoiceDialog : public ButtonListDialog<ChoiceDialogData> {
    static constexpr int ButtonCount = 6;

    void build() override { buildWith(ButtonCount); }

    void Init(const ChoiceDialogData& data) override {
        // The first two buttons are allowed for; each further one takes its room from the message.
        const float extraButtons =
            static_cast<float>(std::clamp<int>(std::ssize(data.buttonTexts), 2, ButtonCount) - 2);
        // Six buttons leave the message 1000 less four button heights. One button is clamped to
        // two and leaves the full 1000. A count above six is clamped here too, and show then
        // refuses it.
        message_->node().get<FitText>()->setLimit(MaxMessageHeight - extraButtons * kit::ButtonHeight);
        show(data);
    }

    void choose(int index) override { data_.buttonCallbacks.at(index)(true); }
    // Leaving without a choice runs onPop alone and none of the button callbacks.
    void OnBtnBack() override {
        answer([this] { data_.onPop(true); });
    }
};

/// For long messages, such as those on privacy.
class ChoiceDialogTallTwoBtns : public ButtonListDialog<ChoiceDialogSmallTwoBtnsData> {
    void build() override {
        buildWith(2);
        message_->setSize(kit::TextSize::Small);
    }

    void Init(const ChoiceDialogSmallTwoBtnsData& data) override {
        show(data);
        if (data.buttonTexts.size() == 1) {
            // A lone button is red whatever colour the record asks for. This has to follow show,
            // which sets the tone from the record.
            buttons_.front()->setTone(kit::Red);
        }
        popIn();
    }

    void choose(int index) override { data_.buttonCallbacks.at(index)(); }
    void OnBtnBack() override { answer(data_.onPop); }
};

/// A short message with one button. The caller hears of the closing however it came about.
template <class Data>
class OneButtonDialog : public StandardDialog<Data> {
protected:
    // The derived build calls this after it has set message_, since show uses both the message and
    // the button.
    void addButton(Node& body) {
        button_ = &kit::button(body, "onBtn1Click", "", kit::Green, [this] { onBtn1Click(); });
        this->addCloseButton();
    }

    void show(const Data& data) {
        this->setTitle(data.title);
        message_->setText(data.message);
        button_->setText(data.buttonText).setTone(toneOf(data.buttonColor));
        // The callbacks are copied out of the record, so that they can be run, moved or dropped
        // one by one.
        clickEvent_ = data.buttonCallback;
        onPop_ = data.onPop;
        this->popIn();
    }

    void CleanUp() override {
        clickEvent_ = {};
        onPop_ = {};
    }

    Text* message_ = nullptr;
    Callback<> clickEvent_;

private:
    // Both callbacks run inside one answer, so there is one click sound and one closing, and the
    // caller's own action comes before the news that the dialog is going.
    void onBtn1Click() {
        this->answer([this] {
            clickEvent_();
            onPop_(true);
        });
    }
    void OnBtnBack() override {
        this->answer([this] { onPop_(true); });
    }

    kit::ExButton* button_ = nullptr;
    Callback<bool> onPop_;
};

class ChoiceDialogSmall : public OneButtonDialog<ChoiceDialogSmallData> {
    void build() override {
        Node& body = buildCard();
        message_ = &addMessage();
        addButton(body);
    }

    void Init(const ChoiceDialogSmallData& data) override { show(data); }
};

/// Shows an amount of coins, and can offer a video for them.
class ChoiceDialogSmallSingleBtn : public OneButtonDialog<ChoiceDialogSmallSingleBtnData> {
    // The badge swings between 15 and -5 degrees. Each turn takes 1.4 seconds, so a full swing
    // there and back takes 2.8.
    static constexpr Seconds timeRotation = 1.4s;
    static constexpr float angleUp = 15;
    static constexpr float angleDown = -5;

    void build() override {
        Node& body = buildCard(kit::Violet);
        kit::picture(body, "coins_medium", 240);
        hintsCountText_ = &kit::label(body, "", kit::TextSize::Title, kit::Gold.face);
        message_ = &addMessage();
        // The video button stands above the ordinary one, which addButton appends last. Its action
        // reads videoClickEvent_ at the time of the press, so it can be built before any record is
        // known.
        buttonAd_ =
            &kit::button(body, "onBtnFreeHintClick", "Watch video", kit::Blue, [this] { answer(videoClickEvent_); })
                 .setIcon("smart_display")
                 .node();
        btnVideoAdNoti_ = &kit::badge(*buttonAd_).setText("FREE").node();
        addButton(body);
    }

    void Init(const ChoiceDialogSmallSingleBtnData& data) override {
        // Must come first: it fills clickEvent_, which the video branch below takes over.
        show(data);
        // A count of 50 reads "+50 Coins" and a count of 1 reads "+1 coin".
        hintsCountText_->setText(fmt::format("+{}{}", data.hintsCount, data.hintsCount > 1 ? " Coins" : " coin"));
        buttonAd_->setActive(data.isVideoAd);
        if (data.isVideoAd) {
            // With a video on offer, the record's callback belongs to the video button. Moving it
            // out of clickEvent_ keeps the lower button from running it as well, so that one is
            // left with onPop_.
            videoClickEvent_ = std::exchange(clickEvent_, {});
            startFreeHintAnim();
        }
    }

    void CleanUp() override {
        // The override replaces the base version, so the shared callbacks are dropped only because
        // of this call.
        OneButtonDialog::CleanUp();
        videoClickEvent_ = {};
        stopFreeHintAnim();
    }

    void startFreeHintAnim() {
        isFreeAnimRunning_ = true;
        // A swing from an earlier showing may still be under way, as stopping only lowers the
        // flag. Without the cancel, two chains would turn the badge at once.
        cancelTweens(*btnVideoAdNoti_);
        freeHintAnim();
    }
    // Does not halt the turn in progress. The chain finishes its upward and downward turns and
    // ends when freeHintAnim next reads the flag, with the badge at -5 degrees.
    void stopFreeHintAnim() { isFreeAnimRunning_ = false; }

    // One round of the swing: up, then down, then this method again from the completion callback.
    // The flag is read only here, between rounds.
    void freeHintAnim() {
        if (isFreeAnimRunning_) {
            tween(*btnVideoAdNoti_).rotateTo(angleUp, timeRotation).onComplete([this] {
                tween(*btnVideoAdNoti_).rotateTo(angleDown, timeRotation).onComplete([this] { freeHintAnim(); });
            });
        }
    }

    Text* hintsCountText_ = nullptr;
    Node* buttonAd_ = nullptr;
    Node* btnVideoAdNoti_ = nullptr;
    Callback<> videoClickEvent_;
    bool isFreeAnimRunning_ = false;
};

}  // namespace

void addChoiceDialogs(ScreenRegistry& registry) {
    using enum ButtonColor;
    // The two empty callbacks keep the three lists equally long, as show demands before it
    // displays any button.
    registry.add<ChoiceDialog>(ScreenType::ChoiceDialog, [] {
        return ChoiceDialogData{
            "Leave level", "Your lines will be lost. Go back to Home?", {"Yes", "No"}, {Green, Red}, {{}, {}}};
    });
    registry.add<ChoiceDialogSmall>(ScreenType::ChoiceDialogSmall, [] {
        return ChoiceDialogSmallData{"Exit", "Do you want to quit the game?", "Quit", Red};
    });
    registry.add<ChoiceDialogSmallSingleBtn>(ScreenType::ChoiceDialogSmallSingleBtn, [] {
        return ChoiceDialogSmallSingleBtnData{true,    50, "More coins", "Watch another video for your next reward.",
                                              "Later", Red};
    });
    registry.add<ChoiceDialogTallTwoBtns>(ScreenType::ChoiceDialogTallTwoBtns, [] {
        return ChoiceDialogSmallTwoBtnsData{"Leaderboards",
                                            "While you are hidden, other players see neither your name nor your "
                                            "progress in any leaderboard. You can show yourself again at any time.",
                                            {"Hide me", "Cancel"},
                                            {Green, Red},
                                            {{}, {}}};
    });
}

}  // namespace pellow
