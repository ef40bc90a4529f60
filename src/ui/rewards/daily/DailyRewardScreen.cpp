/*
 * Shows a dialog with up to five day slots, fills them from a list of rewards and sends the claim.
 * Init takes the list from its data or requests it through AppManager, and initRewards redraws the
 * slots from listReward_ when a list arrives. A claim goes out from btnClaimClick; its answer
 * brings a new list, and the claimed row found there leads to the reward and a dialog or video.
 * Whether a claim is on offer is kept in the interactable state of btnClaimFullScreen_, which
 * offerClaim sets and the click and the teaching hand read.
 */
#include "ui/rewards/daily/DailyRewardScreen.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Constants.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/UIGlobals.h"
#include "services/AppManager.h"
#include "services/economy/RewardCalendar.h"
#include "ui/game/hud/HandDemoManager.h"
#include "ui/rewards/Parts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"

namespace pellow {
namespace {

constexpr int SlotCount = 5;
constexpr int DemoRuns = 2;

constexpr Color ClaimBtnColor = kit::Violet.face;
constexpr Color AvailedRewardColor = kit::Slate.face;
constexpr Color InActiveRewardColor = kit::Slate.face;
constexpr Color LeftImageColor = kit::WellColor.withAlpha(0.6F);
constexpr Color CloseBtnColor = kit::Red.face;

// The pointer form of any_cast answers null for another type instead of throwing, so an unexpected
// response becomes an empty list: initRewards then hides the slots and leaves the button on Close.
std::vector<UserDailyReward> listIn(const std::any& response) {
    const auto* list = std::any_cast<std::vector<UserDailyReward>>(&response);
    return list ? *list : std::vector<UserDailyReward>{};
}

}  // namespace

std::vector<UserDailyReward> DailyRewardScreen::test() {
    std::vector<UserDailyReward> rows;
    for (int day = 1; day <= SlotCount; ++day) {
        const int coins = 50 * day;
        rows.push_back({.id = day,
                        .itemQty = coins,
                        .confMsg = fmt::format("{} coins are yours!", coins),
                        .isActive = day == 2 ? Status::YES : Status::NO,
                        .isAvailed = day == 1 ? Status::YES : Status::NO,
                        .serverDt = DateTime::now().format(),
                        .rvHintQty = coins,
                        .rvConMsg = "Watch a video for as much again."});
    }
    return rows;
}

// ---- The look

void DailyRewardScreen::build() {
    const kit::Dialog card = kit::dialog(node(), "Daily Reward", kit::Violet, kit::ContentWidth);
    dialogBackground_ = card.panel.get<Box>();
    kit::closeButton(card, "OnBtnBack", [this] { OnBtnBack(); });

    Node& holdings = kit::row(card.body, 130, 90);
    totalHintsText_ = &kit::coinAmount(holdings, "", kit::TextSize::Heading);
    kit::followProfile(*this,
                       [this](const UserProfile& profile) { totalHintsText_->setText(groupedText(profile.coins)); });
    hints_ = &rewards::heldItem(holdings, "bulb", 96, &UserProfile::remainingHints);
    Node& days = kit::row(card.body, 310, 14);
    // The row and the bottom button share btnClaimClick. When nothing is on offer the row is not
    // interactable, while the bottom button still works and closes the screen.
    btnClaimFullScreen_ = &days.setName("btnClaimFullScreen").add<Button>([this] { btnClaimClick(); });
    for (int day = 1; day <= SlotCount; ++day) {
        slots_.push_back(buildSlot(days, day));
    }
    themeTextList_ = {totalHintsText_, &kit::label(card.body, "Come back every day for more!", kit::TextSize::Small)};
    bottomBtn_ = &kit::button(card.body, "btnClaimClick", "", kit::Red, [this] { btnClaimClick(); });
    hand_ = &rewards::claimHand(node(), {-30, -100});
    hand_->TargetUIObject = bottomBtn_->node();
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
}

// The slot stays inactive until initRewards finds a row for it. Days 1 and 2 get the small coins,
// 3 and 4 the medium ones and day 5 the large ones.
DailyRewardScreen::Slot DailyRewardScreen::buildSlot(Node& row, int day) {
    constexpr float Radius = 28;
    Box& mainImage = row.spawn<Box>("Slot", InActiveRewardColor, Radius);
    Node& slot = mainImage.node().setSize({160, row.height()}).setActive(false);
    Node& plate = slot.spawn<Box>("Plate", LeftImageColor, Radius - 8).node().stretch({8, 60, 8, 8});
    kit::label(slot, "Day " + std::to_string(day), kit::TextSize::Caption).node().dockTop(56, 4);
    kit::picture(plate, day < 3 ? "coins_small" : day < 5 ? "coins_medium" : "coins_large", 100).node().setY(62);
    Text& text = kit::label(plate, "", kit::TextSize::Small);
    text.node().setY(-14);
    Text& timeText = kit::label(plate, "", kit::TextSize::Caption);
    timeText.node().dockBottom(76, 4, 6);
    return {&mainImage, &text, &timeText, &kit::icon(plate, "check_circle", 60, kit::Green.face).node().setY(-78)};
}

void DailyRewardScreen::applyTheme() {
    const kit::Surface surface = kit::themedSurface();
    kit::paintCard(*dialogBackground_, surface);
    for (Text* text : themeTextList_) {
        text->setColor(surface.text);
    }
}

// ---- Opening and closing

void DailyRewardScreen::Init(const DailyRewardScreenData& data) {
    onPop_ = data.onPop;
    applyTheme();
    if (data.fromLocal) {
        listReward_ = data.rewardList;
    }
    loadDailyReward(data.fromLocal);
}

void DailyRewardScreen::loadDailyReward(bool fromLocal) {
    if (fromLocal) {
        initRewards();
    } else {
        requestList();
    }
}

void DailyRewardScreen::OnBtnBack() {
    MusicController::playClickEffects();
    onCallbackErrorDialogPop();
}

void DailyRewardScreen::onCallbackErrorDialogPop() {
    // onPop_ goes first, because CleanUp empties it.
    onPop_(true);
    close();
}

void DailyRewardScreen::CleanUp() {
    onPop_ = {};
    // The countdown writes into a slot's text and ends in requestList, so it must not outlive the
    // opening.
    countdown_.stop();
    hand_->stopHandAnim();
}

// ---- The list

void DailyRewardScreen::requestList() {
    // The slots keep their old look until the answer comes, but the list is empty from here on.
    // The claim has to be withdrawn with it, since btnClaimClick reads
    // listReward_.at(activeIndex_), which throws when there is no such row.
    listReward_.clear();
    offerClaim(false);
    showLoader();
    const auto answer = [this](int status, const std::any& response) { getDailyRewardCallback(status, response); };
    AppManager::instance().ManageUserDailyRewardFromCloud({whileOpen(), answer}, Status::NO, 0);
}

void DailyRewardScreen::showLoader() {
    pushScreen(ScreenType::Loader, LoaderData{{*this, [this](bool) { OnBtnBack(); }}});
}

// Serves a failed list and a failed claim alike: when the dialog is popped, the daily reward
// closes too.
void DailyRewardScreen::showConnectionError() {
    const Callback<bool> onPop{*this, [this](bool) { onCallbackErrorDialogPop(); }};
    pushScreen(ScreenType::InfoDialog, InfoData{Texts::errorTitle, Texts::noInternetMsg, Align::LowerCenter, onPop});
}

void DailyRewardScreen::getDailyRewardCallback(int status, const std::any& response) {
    if (status == Constants::Success) {
        listReward_ = listIn(response);
        initRewards();
        // Comes after initRewards, which decides whether there is a claim to point at. A list
        // handed to Init does not pass here and so gets no teaching hand.
        checkAndShowDemo();
    } else {
        showConnectionError();
    }
    logInfo("Let's Check texts: {}, {}", Texts::errorTitle, Texts::noInternetMsg);
    // Removed by type, since on a failure the error dialog has been pushed after the loader.
    popScreen(ScreenType::Loader);
}

void DailyRewardScreen::initRewards() {
    AppManager::instance().currentScene(SceneTypes::DAILY_REWARD);
    isVideoBasedReward_ = AppManager::instance().isDRWithVideo();
    // The first row's serverDt stands for the whole list; with no rows, or a date that cannot be
    // parsed, the device's clock is used.
    const auto serverDt = listReward_.empty() ? std::nullopt : DateTime::parse(listReward_.front().serverDt);
    RewardCalendar::startCountdown(rewards::timeLeftInDay(serverDt.value_or(DateTime::now()).timeOfDay()));
    // The old countdown and the old offer end before the loop, in which showUnclaimed may start
    // new ones on another slot.
    countdown_.stop();
    offerClaim(false);

    bool isFirstUnclaimed = true;
    for (int index = 0; index < SlotCount; ++index) {
        const Slot& slot = slots_[index];
        if (!slot.mainImage->node().setActive(index < std::ssize(listReward_)).active()) {
            continue;
        }
        const UserDailyReward& reward = listReward_[index];
        slot.text->setText("+" + std::to_string(reward.itemQty));
        slot.timeText->setText("");
        slot.tickImage->setActive(reward.isAvailed > 0);
        slot.mainImage->setColor(reward.isAvailed > 0 ? AvailedRewardColor : InActiveRewardColor);
        if (reward.isAvailed < 0) {
            // The exchange hands out true once. With isAvailed of 1, -1, -1 the first day gets its
            // tick, the second is passed as the first unclaimed and the third is not. A value of 0
            // gets neither a tick nor this call.
            showUnclaimed(index, std::exchange(isFirstUnclaimed, false));
        }
    }
}

// A row with isActive of 0 or more can be claimed now, and activeIndex_ keeps it for
// btnClaimClick. If the first unclaimed row is below 0, it is coloured too but carries the
// countdown instead of a claim. Later rows below 0 keep the colour that initRewards gave them.
void DailyRewardScreen::showUnclaimed(int index, bool isFirstUnclaimed) {
    const Slot& slot = slots_[index];
    if (listReward_[index].isActive >= 0) {
        activeIndex_ = index;
        offerClaim(true);
        slot.timeText->setText(isVideoBasedReward_ ? "Watch\nAd" : "");
        slot.mainImage->setColor(ClaimBtnColor);
    } else if (isFirstUnclaimed) {
        slot.mainImage->setColor(ClaimBtnColor);
        countdown_ = startRoutine(whileOpen(), countDown(slot.timeText));
    }
}

void DailyRewardScreen::offerClaim(bool offered) {
    const auto* claimText = isVideoBasedReward_ ? "Watch Ad & Claim" : "Claim";
    bottomBtn_->setText(offered ? claimText : "Close").setTone(kit::Tone::of(offered ? ClaimBtnColor : CloseBtnColor));
    btnClaimFullScreen_->setInteractable(offered);
}

// The circle closes itself: the requested list leads to initRewards, which starts the next
// countdown if the first unclaimed day still has to wait.
Routine DailyRewardScreen::countDown(Text* timerText) {
    co_await rewards::countDownToNextReward(timerText);
    co_await nextFrame();  // Never while the slots are being laid out from the list.
    requestList();
}

void DailyRewardScreen::checkAndShowDemo() {
    if (globals().userProfile->drCount <= 0 && btnClaimFullScreen_->interactable()) {
        hand_->startHandAnim(DemoRuns);
    } else {
        hand_->stopHandAnim();
    }
}

// ---- The claim

void DailyRewardScreen::btnClaimClick() {
    if (!btnClaimFullScreen_->interactable()) {
        return OnBtnBack();
    }
    MusicController::playClickEffects();
    hand_->stopHandAnim();
    // Copied, because the answer replaces listReward_; the id finds the row again there.
    availReward_ = listReward_.at(activeIndex_);
    // Withdrawn before the request goes out, so that a second tap cannot send the claim again.
    offerClaim(false);
    showLoader();
    const auto answer = [this](int status, const std::any& response) { giveDailyRewardCallback(status, response); };
    AppManager::instance().ManageUserDailyRewardFromCloud({*this, answer}, Status::YES, availReward_.id);
}

void DailyRewardScreen::giveDailyRewardCallback(int status, const std::any& response) {
    popScreen(ScreenType::Loader);
    if (status != Constants::Success) {
        return showConnectionError();
    }
    listReward_ = listIn(response);
    initRewards();
    // The reward is taken from the new list, not from the copy. If the id is missing there, the
    // slots are redrawn but nothing is given.
    const auto claimed = std::ranges::find(listReward_, availReward_.id, &UserDailyReward::id);
    if (claimed == listReward_.end()) {
        return;
    }
    if (!isVideoBasedReward_) {
        return giveReward(*claimed);
    }
    AppManager::instance().GiveDailyRewardNew(*claimed, false);
    pushScreen(ScreenType::VideoAd, VideoAdData{.rewardType = RewardTypes::VIDEOAD,
                                                .isFromDR = true,
                                                .dailyRewardObj = *claimed,
                                                .userType = DailyRewardType::VideoAdBasedUser,
                                                .placement = "DR"});
}

// There are three endings. Without a video on offer a plain message is shown; with doRvShow of 0
// or less, the message and the video button share one dialog; otherwise the message comes first
// and the video is offered in a second dialog once it is popped.
void DailyRewardScreen::giveReward(const UserDailyReward& reward) {
    AppManager::instance().GiveDailyRewardNew(reward, false);
    if (!rewards::isVideoRewardOnOffer()) {
        pushScreen(ScreenType::InfoDialogSmall, InfoData{"DAILY REWARD", reward.confMsg});
    } else if (reward.doRvShow <= 0) {
        pushScreen(ScreenType::ChoiceDialogSmallSingleBtn,
                   ChoiceDialogSmallSingleBtnData{.isVideoAd = true,
                                                  .title = "More Reward",
                                                  .message = reward.confMsg,
                                                  .buttonText = "Watch Ad",
                                                  .buttonCallback = {*this, [this] { showVideoAd(); }}});
    } else {
        // The callback holds its own copy of reward, as the reference points into listReward_,
        // which a later answer replaces.
        pushScreen(ScreenType::ChoiceDialogSmall,
                   ChoiceDialogSmallData{.title = "Reward",
                                         .message = reward.confMsg,
                                         .buttonText = Texts::ok,
                                         .onPop = {*this, [this, reward](bool) { showNextWatchVideoDialog(reward); }}});
    }
}

void DailyRewardScreen::showNextWatchVideoDialog(const UserDailyReward& reward) {
    pushScreen(ScreenType::ChoiceDialogSmallSingleBtn,
               ChoiceDialogSmallSingleBtnData{.isVideoAd = true,
                                              .hintsCount = reward.rvHintQty,
                                              .title = "More Reward",
                                              .message = reward.rvConMsg,
                                              .buttonText = "Watch Ad",
                                              .buttonCallback = {*this, [this] { showVideoAdMsgBased(); }}});
}

void DailyRewardScreen::showVideoAd() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::VideoAd, VideoAdData{.rewardType = RewardTypes::VIDEOADDAILYREWARD, .placement = "DR"});
}

// Passes the row as it stood when the claim was tapped, whereas giveDailyRewardCallback passes the
// one from the answer.
void DailyRewardScreen::showVideoAdMsgBased() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::VideoAd, VideoAdData{.rewardType = RewardTypes::VIDEOAD,
                                                .isFromDR = true,
                                                .dailyRewardObj = availReward_,
                                                .userType = DailyRewardType::NormalUser,
                                                .placement = "DR"});
}

}  // namespace pellow
