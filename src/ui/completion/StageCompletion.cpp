/*
 * Runs the screen that celebrates a finished stage and pays its coins. Init fills the card and
 * starts the reveal, which sets ready_ and opens the screen to touches. A claim, plain or after a
 * video, passes through claim_ to GrantReward, which collects the owed coins and sends them
 * flying. The first coin to report, or a fallback timer, starts the count-up, and its end calls
 * onPop_ and leads on to the next level. The routines and the coin callbacks belong to session_,
 * so StopAnimations ends a showing by renewing it.
 */
#include "ui/completion/StageCompletion.h"

#include <cmath>

#include "base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Particles.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/economy/Wallet.h"
#include "services/levels/LevelEnd.h"
#include "store/DatabaseManager.h"
#include "ui/completion/Actions.h"
#include "ui/completion/CoinPayout.h"
#include "ui/completion/Parts.h"
#include "ui/completion/Routes.h"
#include "ui/game/dialogs/BalanceBanner.h"
#include "ui/kit/TimeText.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Social.h"

namespace pellow {
namespace {

constexpr float BackgroundAlpha = 0.9F;
constexpr Vec2 LayoutBounds{1012.48F, 1520};
constexpr float PrizeHeight = 520;
/// The chest and its rays grow with the room that a tall window gives them, up to this much, which keeps the rays
/// within the card.
constexpr float MostPrizeGrowth = 1.3F;
// Larger than the prize itself: with the centre raised by 50, the rays reach 380 above the prize's
// middle and 280 below it, while the prize at its base height reaches 260 each way.
constexpr float RaysSize = 660;
/// How far the rays' centre stands above the middle of the prize.
constexpr float RaysRise = 50;
constexpr Seconds AvailabilityCheckInterval = 0.5s;
/// The count-up starts after this long even if no coin has reported.
constexpr Seconds ClaimFallback = 2.5s;

bool isVideoAvailable() {
    return AdsManager::instance().isRewardedVideoAvailable();
}

}  // namespace

// ---- The look

void StageCompletion::build() {
    dialogBackground_ = &kit::backdrop(node());
    confetti_ = &node().addChild("Confetti").stretch().add<Particles>();
    Node& root = node().addChild("SafeArea").stretch();
    Node& header = root.addChild("CoinHeader").dockTop(kit::HeaderHeight - 2 * kit::Gap);
    Node& area = root.addChild("ContentArea");
    Node& content = kit::column(area, 30, {.top = completion::RibbonRise}).setWidth(kit::DialogWidth);
    // Filled by position, so the order must match StageLayout's fields. The stage, the action
    // buttons and the counter have no nodes yet and are assigned further on in the build.
    layout_ = {&root, &header, &area, &content, nullptr, LayoutBounds, nullptr, PrizeHeight};

    const kit::Dialog card = completion::card(content, kit::Gold);
    stageText_ = &card.title;
    cardBody_ = &card.body;
    stageTimeText_ = &completion::timeRow(card.body, kit::TextSize::Heading);
    Node& prize = buildPrize(card.body);
    layout_.stage = &prize;
    doubleClaimButton_ =
        &kit::button(card.body, "OnBtnClaimDouble", "Claim x2", kit::Blue, [this] { OnBtnClaimDouble(); });
    doubleClaimButton_->setIcon("smart_display");
    claimButton_ = &kit::button(card.body, "OnBtnClaim", "Claim", kit::Green, [this] { OnBtnClaim(); });
    Node& footer = content.addChild("Footer");
    buildActions(footer);

    auto& counter = header.spawn<BalanceBanner>("Coins").counter();
    layout_.counter = &counter.node();
    payout_ = &node().addChild("CoinEffect").stretch().add<CoinPayout>(counter);
    // The same list is hidden by Init, popped in by reveal and has its tweens cancelled by
    // StopAnimations, so a new part of the card must be added here to share the entrance.
    revealElements_ = {&card.panel,           &prize,  &doubleClaimButton_->node(),
                       &claimButton_->node(), &footer, &counter.node()};
}

// The outer node takes the height that the layout gives it, while the group inside keeps its fixed
// size and is scaled and shifted as a whole by ApplySafeArea.
Node& StageCompletion::buildPrize(Node& body) {
    Node& prize = body.addChild("Prize").setHeight(PrizeHeight);
    // The chest, its rays and the amount keep together in the middle of the prize's room.
    prizeGroup_ = &prize.addChild("Group").setSize({body.width(), PrizeHeight});
    completion::sunburst(*prizeGroup_, RaysSize, kit::Gold.face.withAlpha(0.55F)).setY(RaysRise);
    chest_ = &kit::picture(*prizeGroup_, "chest_closed", 380);
    chest_->node().setY(60);
    Node& amount = kit::row(*prizeGroup_, 120).dockBottom(120);
    rewardMsgText_ = &kit::coinAmount(amount, "", kit::TextSize::Hero, kit::Gold.face);
    return prize;
}

void StageCompletion::buildActions(Node& footer) {
    // The width holds three actions, one for each button below; a fourth needs a wider row.
    Node& row = completion::actionRow(footer).place(Anchor::Top).setWidth(3 * completion::ActionSize.x);
    footer.setHeight(row.height());
    completion::action(row, "onBtnLeaderBoard", "leaderboard", "Ranks", [this] { onBtnLeaderBoard(); });
    completion::action(row, "onBtnShareClick", "share", "Share", [this] { onBtnShareClick(); });
    completion::action(row, "onBtnReview", "star", "Rate", [this] { onBtnReview(); });
    layout_.actionButtons = &row;
}

void StageCompletion::lateUpdate() {
    // The counter follows the HUD's banner, which a resize moves, a frame after the resize has laid the card.
    if (std::abs(layout_.counterReach() - laidReach_) > 0.5F) {
        ApplySafeArea();
    }
}

void StageCompletion::ApplySafeArea() {
    // Noted before laying, as the value lateUpdate compares with: the card is laid again once the
    // reach differs from it by more than half a unit.
    laidReach_ = layout_.counterReach();
    auto& body = *cardBody_->get<Stack>();
    StackStyle style = body.style();
    // The padding of the previous pass is removed before measuring. Otherwise it would take from
    // the room, and the result would depend on how often the card had been laid.
    style.padding.top = 0;
    body.setStyle(style);
    layout_.ApplySafeArea(engine().viewport().safeArea());
    const float room = layout_.stage->height();
    const float growth = std::clamp(room / PrizeHeight, 1.0F, MostPrizeGrowth);
    // What the rays leave of a tall window's room parts the card evenly: under the title, between the time and the
    // rays, and between the prize and the buttons, rather than lie under the amount.
    const float left = std::max(room - RaysSize * growth, 0.0F);
    // Lowers the group by half the spare room, at most until the rays are centred. A room of 1000
    // gives a growth of 1.3, rays of 858 and 142 to spare, so the shift is 65 rather than 71.
    // Rooms up to 858 leave nothing over and no shift.
    prizeGroup_->setScale(growth).setY(-std::min(left / 2, RaysRise * growth));
    if (left > 0) {
        style.padding.top = left / 3;
        body.setStyle(style);
        // The stage gives up exactly what the padding gained, so the card keeps its height. With
        // 142 to spare, about 47 moves above the time.
        layout_.stage->setHeight(room - left / 3);
        layout_.content->layoutNow();
    }
}

// ---- Opening and closing

void StageCompletion::Init(const std::any& data) {
    completion::clearHud();
    // The pointer form of any_cast yields null for another type instead of throwing, so a wrong
    // record is logged and no routine starts.
    const auto* record = std::any_cast<StageCompletionData>(&data);
    if (!record) {
        logError("StageCompletion: invalid screen data.");
        return;
    }
    // Ends whatever an earlier showing left running and clears ready_ before the fields are filled
    // anew.
    StopAnimations();
    countingCoins_ = false;
    onPop_ = record->onPop;
    next_ = record->next;
    showStage(record->levelstats.levelNo);
    showReward();
    ApplySafeArea();
    completion::hideForReveal(*dialogBackground_, revealElements_);
    SetInteraction(false);
    startRoutine(session_, reveal());
    startRoutine(session_, watchVideoAvailability());
}

void StageCompletion::CleanUp() {
    // A stage's screen that is closed before its claim still pays what it has shown.
    LevelEnd::instance().collectOwedCoins(LevelEnd::StageCoinsSource);
    StopAnimations();
    // Dropped without being called: only the end of a count-up calls it.
    onPop_ = {};
}

void StageCompletion::showStage(int levelNo) {
    // Integer division rounding up: with thirty levels to a stage, level 30 gives (30 + 29) / 30 =
    // 1 and level 31 gives 60 / 30 = 2.
    const int stageNo = (levelNo + Constants::LevelsPerStage - 1) / Constants::LevelsPerStage;
    stageId_ = fmt::format("stage-{}", stageNo);
    DatabaseManager& db = DatabaseManager::instance();
    auto stage = db.GetStageByStageId(stageId_);
    // A stage without a record is created and read again. If it is still missing, the time shown
    // is zero.
    if (!stage) {
        db.checkAndCreateStage(levelNo);
        stage = db.GetStageByStageId(stageId_);
    }
    const int time = stage ? static_cast<int>(db.GetTotalScore(stage->levelStart, stage->levelEnd).score) : 0;
    stageText_->setText(fmt::format("STAGE {} COMPLETE", stageNo));
    stageTimeText_->setText(kit::timeText(time));
}

void StageCompletion::showReward() {
    const AppManager& app = AppManager::instance();
    const RewardDef reward = app.getReward(RewardTypes::STAGE).value_or(RewardDef{});
    rewardSource_ = reward.name.empty() ? "Stage" : reward.name;
    // What the level's end booked is what leaving pays, even if the definitions have changed since. A screen opened
    // on its own shows the definition's amount.
    const int owed = LevelEnd::instance().coinsOwed(LevelEnd::StageCoinsSource);
    claim_.Reset(owed > 0 ? owed : reward.hints);
    chest_->setPicture("chest_closed");
    rewardMsgText_->setText(fmt::format("+{}", claim_.amount()));
    doubleClaimButton_->setCoins(fmt::format("+{}", 2 * claim_.amount()));
    payout_->showBalance();
}

Routine StageCompletion::reveal() {
    co_await completion::fadeIn(dialogBackground_, BackgroundAlpha);
    confetti_->play(Burst::confetti(confetti_->node().rect(), completion::partyColors()));
    co_await completion::popIn(revealElements_);
    co_await wait(completion::RevealRest);
    // The back key reaches OnBtnClaim without a touch, so holding back touches is not enough: this
    // flag refuses claims until the entrance is over.
    ready_ = true;
    SetInteraction(true);
}

// Has no end of its own and runs until session_ is renewed. Each pass lays the card again and
// refreshes the double button, since a video may become available or be lost while the screen is
// open.
Routine StageCompletion::watchVideoAvailability() {
    while (true) {
        co_await waitRealtime(AvailabilityCheckInterval);
        ApplySafeArea();
        // isIdle is false until the reveal has finished and while a claim is in progress, so this
        // check cannot open the screen early.
        SetInteraction(isIdle());
    }
}

// `enabled` governs touches on the whole area only; whether the claim buttons are interactable
// follows from the claim and the video.
void StageCompletion::SetInteraction(bool enabled) {
    layout_.safeAreaRoot->setTouchable(enabled);
    // While they pop in, the buttons already look as they will; the touches are what is held back.
    const bool open = !claim_.InProgress();
    claimButton_->setInteractable(open);
    doubleClaimButton_->setInteractable(open && isVideoAvailable());
}

void StageCompletion::StopAnimations() {
    ready_ = false;
    session_.renew();
    videoRequest_.renew();
    payout_->stop();
    cancelTweens(*dialogBackground_);
    // The tweens are cancelled node by node, in addition to renewing the owners.
    for (const Node* element : revealElements_) {
        cancelTweens(*element);
    }
}

// ---- The claim

void StageCompletion::OnBtnClaim() {
    // ready_ is tested first, so a press during the entrance does not begin a claim.
    if (ready_ && claim_.TryBegin()) {
        MusicController::playClickEffects();
        SetInteraction(false);
        GrantReward(1);
    }
}

void StageCompletion::OnBtnClaimDouble() {
    // TryBegin comes last because it changes the claim's state: a press refused for want of a
    // video must leave the plain claim open.
    if (!ready_ || !isVideoAvailable() || !claim_.TryBegin()) {
        return;
    }
    MusicController::playClickEffects();
    SetInteraction(false);
    // Renewed for each request, so that only the latest video can answer.
    videoRequest_.renew();
    pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {videoRequest_, [this](bool ok) { onVideoResult(ok); }},
                                                .rewardType = RewardTypes::STAGE,
                                                .requireRewardCompletion = true,
                                                .rewardHandledByCaller = true,
                                                .placement = AdPlacements::OnLevelEnd});
}

void StageCompletion::onVideoResult(bool success) {
    if (success) {
        GrantReward(2);
    } else {
        // Without a finished video nothing is paid. The claim is taken back, and the player may
        // try again or take the plain reward.
        claim_.Cancel();
        SetInteraction(isIdle());
    }
}

void StageCompletion::GrantReward(int multiplier) {
    // Guards everything below: a claim that cannot be awarded collects no coins and starts no
    // animation.
    if (!claim_.TryAward(multiplier)) {
        return;
    }
    payout_->holdBalance();
    // The level's end has booked the reward; the claim pays it, once.
    const int payout = LevelEnd::instance().collectOwedCoins(LevelEnd::StageCoinsSource, multiplier);
    AppManager::instance().ProcessHintsStats(rewardSource_, payout, stageId_, std::to_string(multiplier));

    // Shows what was really collected, which replaces the amount announced on opening.
    rewardMsgText_->setText(fmt::format("+{}", payout));
    tween(chest_->setPicture("chest_open").node()).punchScale(0.2F, 0.5s);
    payout_->fly(chest_->node(), payout, {session_, [this] { OnFirstParticleFinished(); }});
    // Runs beside the flight. Whichever reports first starts the count-up, so the screen moves on
    // even if no coin reports.
    startRoutine(session_, WaitForCoins());
}

Routine StageCompletion::WaitForCoins() {
    co_await wait(ClaimFallback);
    OnFirstParticleFinished();
}

void StageCompletion::OnFirstParticleFinished() {
    // Granted is tested before the exchange, so a call that comes too early does not use up the
    // flag. The exchange lets the first valid call through and turns away the later ones, such as
    // the fallback after a coin has landed.
    if (!claim_.Granted() || std::exchange(countingCoins_, true)) {
        return;
    }
    // onPop_ runs before the scene can change. When continueCampaign answers false, as in a test
    // play, nothing has led away from the screen, so it closes itself.
    const auto finish = [this] {
        onPop_();
        if (!completion::continueCampaign(next_)) {
            close();
        }
    };
    // Bound to session_, like the flight: a showing stopped during the count-up does not go on to
    // the next level.
    payout_->countUp({session_, finish});
}

// ---- The other buttons

void StageCompletion::onBtnLeaderBoard() const {
    // Needs an idle screen, like the other two actions, so that nothing opens over a running
    // claim.
    if (canOpenLeaderboard() && isIdle()) {
        MusicController::playClickEffects();
        pushScreen(ScreenType::NormalLeaderBoard,
                   NormalLBData{.stageLevelId = stageId_, .type = NormalLBData::LeaderBoardType::Stage});
    }
}

void StageCompletion::onBtnReview() const {
    if (isIdle()) {
        MusicController::playClickEffects();
        completion::reviewGame();
    }
}

void StageCompletion::onBtnShareClick() const {
    if (isIdle()) {
        // Sharing is passed along as the click effect's callback, tied to this screen, rather than
        // called directly here.
        MusicController::playClickEffects({*this, [] { completion::shareGame(); }});
    }
}

}  // namespace pellow
