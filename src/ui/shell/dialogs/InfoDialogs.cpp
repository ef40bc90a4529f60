// The dialogs that only tell the player something.
#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "model/Constants.h"
#include "model/Texts.h"
#include "platform/Prefs.h"
#include "services/ads/AdsManager.h"
#include "ui/shell/OutsideLinks.h"
#include "ui/shell/dialogs/StandardDialog.h"

namespace pellow {
namespace {

/// A message with an OK button.
class InfoDialog : public StandardDialog<InfoData> {
    void build() override {
        Node& body = buildCard();
        message_ = &addMessage();
        kit::button(body, "onBtnOK", Texts::ok, kit::Green, [this] { OnBtnBack(); });
    }

    void Init(const InfoData& data) override {
        setTitle(data.title);
        message_->setText(data.infoText).setAlign(data.textAlignment);
        onPop_ = data.onPop;
    }

    void OnBtnBack() override {
        answer([this] { onPop_(true); });
    }
    void CleanUp() override { onPop_ = {}; }

    Text* message_ = nullptr;
    Callback<bool> onPop_;
};

/// A short message. The daily reward's also offers to double the coins for a video.
class InfoDialogSmall : public StandardDialog<InfoData> {
    void build() override {
        Node& body = buildCard(kit::Violet);
        message_ = &addMessage();
        const auto buttons = kit::buttonRow(body, {{"onBtnOk", Texts::ok, kit::Green, [this] { OnBtnBack(); }},
                                                   {"OnBtnBack2x", "2x", kit::Blue, [this] { OnBtnBack2x(); }}});
        doubleButton_ = &buttons.back()->setIcon("smart_display").node();
    }

    void Init(const InfoData& data) override {
        setTitle(data.title);
        message_->setText(messageOf(data)).setAlign(data.textAlignment);
        // The items of a list read best on one line each.
        message_->setSize(data.infoText.starts_with("- ") ? kit::TextSize::Small : kit::TextSize::Body);
        const bool offersDouble = data.title == "DAILY REWARD" && contains(data.infoText, "coins rewarded") &&
                                  AdsManager::instance().isRewardedVideoAvailable();
        logInfo("DailyReward:check {}", offersDouble ? "1 " + data.title : "2");
        doubleButton_->setActive(offersDouble);
        onPop_ = data.onPop;
        popIn();
    }

    /// A video that doubles a daily reward pays that reward, not the usual amount that the caller has written.
    static std::string messageOf(const InfoData& data) {
        if (prefs().getInt("DRVideo", Status::NO) == Status::YES && data.title == "Reward" &&
            contains(data.infoText, "Congratulations!") && contains(data.infoText, "FREE Coins Rewarded!")) {
            return "Congratulations!\n+" + prefs().getString("RewardedCoinsQuantity", "100") + " FREE Coins Rewarded!";
        }
        return data.infoText;
    }

    void OnBtnBack() override {
        answer([this] { onPop_(false); });
    }
    void OnBtnBack2x() {
        answer([this] { onPop_(true); });
    }
    void CleanUp() override { onPop_ = {}; }

    Text* message_ = nullptr;
    Node* doubleButton_ = nullptr;
    Callback<bool> onPop_;
};

/// The consent notice, which only Accept closes.
class GDPRScreen : public StandardDialog<GDPRScreenData> {
    void build() override {
        Node& body = buildCard();
        links_ = &node().add<OutsideLinks>();
        setTitle("Welcome!");
        kit::icon(body, "verified_user", 150, kit::Green.face);
        addMessage().setText(
            "To play, please confirm that you accept our Terms of Service and have read our Privacy Policy.");
        Node& rows = kit::column(body, 0);
        kit::linkRow(rows, "onBtnPrivatePolicyClick", "policy", "Privacy Policy",
                     [this] { openPage(Constants::privacyUrl()); });
        kit::linkRow(rows, "onBtnTermsClick", "description", "Terms of Service",
                     [this] { openPage(Constants::termsUrl()); });
        kit::button(body, "onBtnAcceptClick", "Accept", kit::Green, [this] { answer(acceptEvent_); });
    }

    void Init(const GDPRScreenData& data) override {
        acceptEvent_ = data.acceptBtnCallback;
        setDialogSize(card().panel);
        cancelTweens(node());
        node().setScale(1).setPosition({});
    }

    void openPage(std::string url) {
        MusicController::playClickEffects();
        links_->openSoon(std::move(url));
    }

    void OnBtnBack() override { MusicController::playClickEffects(); }
    void CleanUp() override { acceptEvent_ = {}; }

    OutsideLinks* links_ = nullptr;
    Callback<> acceptEvent_;
};

/// A page of help or rules, which scrolls when it is long.
class Help : public StandardDialog<HelpData> {
    static constexpr float MaxTextHeight = 1300;

    void build() override {
        view_ = &buildCard(kit::Violet).addChild("Page");
        Node& column = kit::scrollColumn(*view_, 0, {.right = kit::Gap});
        helpText_ = &kit::paragraph(column, "", kit::TextSize::Small, kit::TextColor, Align::UpperLeft).setRich();
        addCloseButton();
    }

    void Init(const HelpData& data) override {
        set(data.title, data.helpText);
        setDialogSize(card().panel);
    }

    void set(std::string title, const std::string& helpText) {
        setTitle(std::move(title));
        // Lines are indented by markup; stray spaces before it would put their bullets out of line.
        std::vector<std::string> lines = split(trim(helpText), "\n");
        std::ranges::transform(lines, lines.begin(), trim);
        // The texts mark their bullets with a currency sign; a round bullet is what the player should see.
        helpText_->setText(replaceAll(join(lines, "\n"), "¤", "•"));
        node().layoutNow();
        view_->setHeight(std::min(helpText_->node().height(), MaxTextHeight));
        view_->getInChildren<ScrollView>()->scrollTo(0);
    }

    Node* view_ = nullptr;
    Text* helpText_ = nullptr;
};

}  // namespace

void addInfoDialogs(ScreenRegistry& registry) {
    registry.add<InfoDialog>(ScreenType::InfoDialog, [] {
        return InfoData{"No connection", "Please check your internet connection and try again."};
    });
    registry.add<InfoDialogSmall>(ScreenType::InfoDialogSmall, [] {
        return InfoData{"DAILY REWARD", "50 coins rewarded"};
    });
    registry.add<GDPRScreen>(ScreenType::GDPRScreen);
    registry.add<Help>(ScreenType::Help, [] { return HelpData{Texts::helpTitle, Texts::ldHelpText}; });
}

}  // namespace pellow
