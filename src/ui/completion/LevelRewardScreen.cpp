#include "ui/completion/LevelRewardScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/widgets/Particles.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/economy/Wallet.h"
#include "services/levels/LevelEnd.h"
#include "services/levels/Navigation.h"
#include "ui/completion/CoinPayout.h"
#include "ui/completion/MultiplierDial.h"
#include "ui/completion/Parts.h"
#include "ui/completion/ViewSolutionManager.h"
#include "ui/game/GameUIManager.h"
#include "ui/game/dialogs/BalanceBanner.h"
#include "ui/kit/Frames.h"
#include "ui/kit/TimeText.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"

namespace pellow {
namespace {

/// What going on pays, and what the dial multiplies.
constexpr int WinAmount = LevelEnd::LevelCoins;
constexpr float FadeValue = 0.9F;

}  // namespace

// ---- The look

void LevelRewardScreen::build() {
    // The strip follows the HUD's banner.
    setNeedsFrames(false);
    fadeImage_ = &kit::backdrop(node());
    layer_ = &node().addChild("Dialog").stretch();
    viewSolutionManager_ = &fadeImage_->node().add<ViewSolutionManager>(*fadeImage_, *layer_);
    confetti_ = &layer_->addChild("Confetti").stretch().add<Particles>();

    dialogPanel_ = &kit::column(*layer_, 30, {.top = completion::RibbonRise}).setWidth(kit::DialogWidth);
    Node& body = buildCard();
    buildButtons(body);

    Node& footer = kit::column(*dialogPanel_, 20);
    Node& actions = completion::actionRow(footer);
    Node& peekHint = kit::row(footer, 44, 12);
    kit::icon(peekHint, "visibility", 40, kit::QuietText);
    kit::word(peekHint, "Hold anywhere to see your solution", kit::TextSize::Caption, kit::QuietText);
    addToReveal(footer);

    // Lies over the dimmed counter of the HUD, so that the coins seem to land in it.
    auto& bar = layer_->spawn<BalanceBanner>("Coins");
    coinStrip_ = &bar.node();
    addToReveal(bar.counter().node());
    buildExtras({*layer_, body, actions, bar.node()});
    completion::action(actions, "onBtnOptionalShareClick", "lightbulb", "+5 hints",
                       [this] { onBtnOptionalShareClick(); });
    payout_ = &layer_->addChild("CoinEffect").stretch().add<CoinPayout>(bar.counter());
}

Node& LevelRewardScreen::buildCard() {
    const kit::Dialog card = completion::card(*dialogPanel_, kit::Violet);
    levelNoText_ = &card.title.setSize(kit::TextSize::Title);
    levelTimeText_ = &completion::timeRow(card.body);
    cardBody_ = &card.body;
    dialStage_ = &card.body.addChild("DialStage");
    dial_ = &dialStage_->spawn<MultiplierDial>("Dial", [this](int multiplier) { showMultiplier(multiplier); });
    dial_->node().place(Anchor::Center);
    revealElements_ = {&card.panel, &dial_->node()};
    return card.body;
}

void LevelRewardScreen::buildButtons(Node& body) {
    btnVideoAd_ = &kit::button(body, "onBtnVideoAdClick", "", kit::Blue, [this] { onBtnVideoAdClick(); });
    btnVideoAd_->setIcon("smart_display");
    btnNext_ = &kit::button(body, "onBtnNextLevel", "Next", kit::Green, [this] { onBtnNextLevel(); });
    btnNext_->setCoins(fmt::format("+{}", WinAmount));
    addToReveal(btnVideoAd_->node());
    addToReveal(btnNext_->node());
}

void LevelRewardScreen::setDialogSize() {
    fittedTop_ = stripFoot();
    completion::fillRoom(
        *dialogPanel_, completion::dialogFactor(), [this](float spare) { giveRoom(spare); }, fittedTop_);
}

float LevelRewardScreen::stripFoot() const {
    // The strip stands over the HUD's banner, which a tall window lowers.
    return std::max(kit::HeaderHeight, engine().canvas().worldRect().max().y - coinStrip_->worldRect().y);
}

void LevelRewardScreen::lateUpdate() {
    // The strip follows the HUD's banner a frame after a resize has moved it.
    if (std::abs(stripFoot() - fittedTop_) > 0.5F) {
        setDialogSize();
    }
}

void LevelRewardScreen::giveRoom(float spare) {
    // Of the room that the card has at 9:16, the dial grows first, until it is as wide as the card's buttons, and what
    // is left parts the card's rows evenly: under the title, between the time and the dial and between the dial and
    // the buttons, which keep together. What a taller window adds goes to the dial, as far as its width lets it, and
    // the rest gathers under it, over the buttons, so that the rows keep their 9:16 spaces.
    dial_->setGrowth(1);
    const float height = dial_->node().height();
    const float widest = std::max(1.0F, dialStage_->width() / MultiplierDial::span());
    const float added = std::clamp(spare, 0.0F, kit::addedHeight() / dialogPanel_->scale().y);
    const float made = spare - added;
    const float growth = std::min(1 + std::max(made, 0.0F) / height, widest);
    const float apart = std::max(made - (growth - 1) * height, 0.0F) / 3;
    const float grown = std::min(growth + added / height, widest);
    const float under = added - (grown - growth) * height;
    dial_->setGrowth(grown);
    dial_->node().setOffset({0, under / 2});
    dialStage_->setHeight(dial_->node().height() + 2 * apart + under);
    StackStyle style = cardBody_->get<Stack>()->style();
    style.padding.top = apart;
    cardBody_->get<Stack>()->setStyle(style);
}

void LevelRewardScreen::showMultiplier(int multiplier) {
    btnVideoAd_->setText(fmt::format("X{} REWARD", multiplier)).setCoins(fmt::format("+{}", multiplier * WinAmount));
}

// ---- Opening

void LevelRewardScreen::show(const LevelCompletionData& data, int minuteDigits, bool skipInactive) {
    incomingData_ = data;
    isclicked_ = isPaid_ = false;
    levelNoText_->setText(fmt::format("LEVEL {}", data.levelstats.levelNo));
    levelTimeText_->setText(kit::timeText(data.levelstats.time, minuteDigits));
    btnVideoAd_->setInteractable(AdsManager::instance().isRewardedVideoAvailable());
    dial_->swing();
    setDialogSize();
    completion::hideForReveal(*fadeImage_, revealElements_);
    startRoutine(whileOpen(), reveal(skipInactive));
}

void LevelRewardScreen::CleanUp() {
    // However the screen is left, what it has shown as earned is paid.
    payForLevel();
    incomingData_.onPop = {};
    payout_->stop();
}

Routine LevelRewardScreen::reveal(bool skipInactive) {
    setTouches(false);
    co_await completion::fadeIn(fadeImage_, FadeValue);
    payout_->showBalance();
    // The board's scene throws confetti of its own; the mini-games do not.
    if (!GameUIManager::find()) {
        confetti_->play(Burst::confetti(confetti_->node().rect(), completion::partyColors()));
    }
    co_await completion::popIn(revealElements_, skipInactive);
    completion::showLevelEndInterstitial(incomingData_.levelstats.levelNo);
    co_await wait(completion::RevealRest);
    onRevealed();
    setTouches(true);
}

void LevelRewardScreen::setTouches(bool allowed) {
    layer_->setTouchable(allowed);
    viewSolutionManager_->setEnabled(allowed);
}

// ---- Paying

bool LevelRewardScreen::takeClick() {
    if (std::exchange(isclicked_, true)) {
        return false;
    }
    MusicController::playClickEffects();
    return true;
}

void LevelRewardScreen::releaseClick() {
    isclicked_ = false;
    setTouches(true);
}

void LevelRewardScreen::onBtnNextLevel() {
    if (!takeClick()) {
        return;
    }
    if (isPaid_) {
        onCounted();
    } else {
        collect(1, btnNext_->node());
    }
}

void LevelRewardScreen::onBtnVideoAdClick() {
    if (isPaid_ || !takeClick()) {
        return;
    }
    btnVideoAd_->setInteractable(false);
    multiplier_ = dial_->lock();
    setTouches(false);
    pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {whileOpen(), [this](bool give) { OnVideoAdPop(give); }},
                                                .rewardType = RewardTypes::VIDEOAD,
                                                .isFromDR = true,
                                                .placement = AdPlacements::OnLevelEnd});
}

void LevelRewardScreen::OnVideoAdPop(bool giveReward) {
    if (isPaid_) {
        return;
    }
    if (giveReward) {
        collect(multiplier_, btnVideoAd_->node());
    } else {
        releaseClick();
    }
}

void LevelRewardScreen::payForLevel() {
    pay(1);
}

int LevelRewardScreen::pay(int multiplier) {
    if (std::exchange(isPaid_, true)) {
        return 0;
    }
    return LevelEnd::instance().collectOwedCoins(LevelEnd::LevelCoinsSource, multiplier);
}

void LevelRewardScreen::collect(int multiplier, const Node& from) {
    payout_->holdBalance();
    const int coins = pay(multiplier);
    // Nothing may be opened over the screen now, or the screens that follow would pile up on it.
    setTouches(false);
    payout_->fly(from, coins, {*this, [this] { OnFirstParticleFinished(); }});
    Navigation::leaveLevel();
    onPaid();
}

void LevelRewardScreen::OnFirstParticleFinished() {
    payout_->countUp({*this, [this] { onCounted(); }});
}

void LevelRewardScreen::shareForHints() {
    shareForHints_.begin();
}

}  // namespace pellow
