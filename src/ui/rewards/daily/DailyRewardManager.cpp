#include "ui/rewards/daily/DailyRewardManager.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/economy/RewardCalendar.h"
#include "services/economy/Wallet.h"
#include "ui/game/hud/HandDemoManager.h"
#include "ui/rewards/Parts.h"
#include "ui/rewards/daily/CoinBalance.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"

namespace pellow {
namespace {

constexpr int Positions = 30;
constexpr int Columns = 5;
constexpr Vec2 Pitch{188, 216};
constexpr int Rows = Positions / Columns;
constexpr float ButtonSize = 156;
/// The rows come no closer than this, whatever the card's height.
constexpr float LeastPitch = ButtonSize + kit::Gap;
/// The collect tag's place, from the middle of its day.
constexpr Vec2 BannerOffset{-4, 112};
constexpr Vec2 BannerSize{176, 52};
/// Above the first row and below the last, inside the card: the collect tag over a day of the first row stands a gap
/// under the card's top.
constexpr float CardRoom = BannerOffset.y + BannerSize.y / 2 - ButtonSize / 2 + kit::Gap;
/// From the top of the card to the middle of the first row.
constexpr float FirstRowDrop = CardRoom + ButtonSize / 2;
/// A reward above this gets a filled face with a second circle.
constexpr int SmallReward = 30;

constexpr Color ClaimedShade = kit::Violet.face;
constexpr Color OutOfReachShade = kit::QuietText;
constexpr Color GreenShade = kit::Green.face;
/// A day that was missed.
constexpr Color OrangeShade = kit::Gold.face;

/// While it is set, a video pays half of "RewardedCoinsQuantity" in place of its usual coins.
constexpr auto VideoDoublesKey = "DRVideo";

Color shadeOf(const DailyRewardDef& reward) {
    if (reward.isActive > 0) {
        return GreenShade;
    }
    return reward.isAvailed > 0 ? ClaimedShade : reward.isActive < 0 ? OrangeShade : OutOfReachShade;
}

}  // namespace

// ---- The look

void DailyRewardManager::build() {
    const kit::Page page = kit::page(node(), "Rewards");
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    // The month keeps to the top, and its days share the height that is left down to the foot.
    Node& month = page.body.addChild("Month").setAnchors({0.5F, 0}, {0.5F, 1});
    month.setInsets({.left = -kit::ContentWidth / 2, .right = -kit::ContentWidth / 2});
    drPanel_ = &kit::areaColumn(month, kit::Gap, {.top = kit::Margin, .bottom = kit::Margin}).setName("DRPanel");

    Node& title = kit::row(*drPanel_, 90);
    currentMonth_ = &kit::word(title, "", kit::TextSize::Title);
    currentYear_ = &kit::word(title, "", kit::TextSize::Title, kit::Gold.face);
    Node& figures = kit::row(*drPanel_, 110);
    lblNoOfCheckIn_ = &buildFigure(figures, "Check-ins");
    totalHintsText_ = &buildFigure(figures, "Your coins");
    kit::followProfile(*this,
                       [this](const UserProfile& profile) { totalHintsText_->setText(groupedText(profile.coins)); });

    // The card of days is the page's part that grows.
    btnPanel_ = &kit::grow(kit::card(*drPanel_, kit::CardCorner).node());
    btnPanel_->add<kit::TakesTheRest>();
    rowPitch_ = Pitch.y;
    for (int index = 0; index < Positions; ++index) {
        btnArray_.push_back(buildDay(index));
    }
    // The hand taps a day in front of the others, and its pulse passes under the collect tag.
    hand_ = &rewards::claimHand(*btnPanel_, {100, -200});
    buildBanner();
    balance_ = &node().addChild("CoinsEffect").stretch().add<CoinBalance>(kit::coinCounter(page.header.node()));
}

Text& DailyRewardManager::buildFigure(Node& row, std::string caption) {
    Node& figure = kit::grow(kit::row(row, row.height()));
    figure.add<Box>(kit::CardColor, kit::Corner);
    kit::word(figure, std::move(caption), kit::TextSize::Small, kit::QuietText);
    return kit::word(figure, "0", kit::TextSize::Body, kit::TextColor, 200);
}

DailyRewardManager::DayButton DailyRewardManager::buildDay(int index) {
    Box& face = btnPanel_->spawn<Box>("onBtnDailyRewardClick:" + std::to_string(index + 1), Color::Clear, Box::Round);
    Node& day = face.node().setAnchor(Anchor::Top).setSize({ButtonSize, ButtonSize}).setActive(false);
    day.setOffset(dayOffset(index));
    Box& inner = day.spawn<Box>("Circle", Color::Clear, Box::Round).setOutline(4, Color::White.withAlpha(0.6F));
    Text& quantity = kit::label(day, "", kit::TextSize::Body);
    quantity.node().setWidth(120).setY(16);
    Text& description = kit::label(day, "", kit::TextSize::Caption);
    description.node().setWidth(120).setY(-32);
    return {&day.add<Button>([this, index] { onBtnDailyRewardClick(index); }), &face,
            &inner.node().stretch(Insets::all(8)), &quantity, &description};
}

Vec2 DailyRewardManager::dayOffset(int index) const {
    return Vec2{Pitch.x, rowPitch_} * Vec2{index % Columns - Columns / 2, -(index / Columns)} - Vec2{0, FirstRowDrop};
}

void DailyRewardManager::layout() {
    // The rows share the height that the card has at 9:16, as far from its top as from its foot; what a taller window
    // adds lies in the card under them, so that they keep their 9:16 pitch.
    const float room = btnPanel_->height() - kit::addedHeight();
    const float pitch = std::max(LeastPitch, (room - 2 * CardRoom - ButtonSize) / (Rows - 1));
    if (std::exchange(rowPitch_, pitch) == pitch) {
        return;
    }
    for (int index = 0; index < std::ssize(btnArray_); ++index) {
        btnArray_[index].face->node().setOffset(dayOffset(index));
    }
    if (currentRewardBtn_ && collectBanner_->active()) {
        collectBanner_->setOffset(currentRewardBtn_->offset() + BannerOffset);
    }
}

void DailyRewardManager::buildBanner() {
    collectBanner_ = &btnPanel_->spawn<Box>("collectBanner", kit::Gold.face, Box::Round).node();
    collectBanner_->setSize(BannerSize).setActive(false);
    collectBanner_->spawn<Box>("Tail", kit::Gold.face, 4).node().setSize({24, 24}).setOffset({4, -22}).setRotation(45);
    collectText_ = &kit::label(*collectBanner_, "COLLECT", kit::TextSize::Caption, kit::WellColor);
    timerText_ = &kit::label(*collectBanner_, "", kit::TextSize::Caption, kit::WellColor);
}

void DailyRewardManager::DayButton::paint(const DailyRewardDef& reward, Color shade) const {
    const bool isLarge = reward.itemQty > SmallReward;
    const Color ink = !isLarge ? shade : shade == kit::Gold.face ? kit::WellColor : kit::TextColor;
    // White would not show on the full grey.
    face->setColor(isLarge ? shade.withAlpha(shade == OutOfReachShade ? 0.35F : 1) : Color::Clear).setOutline(6, shade);
    innerCircle->setActive(isLarge);
    quantity->setText(std::to_string(reward.itemQty)).setColor(ink);
    description->setText(toUpper(reward.itemDesc)).setColor(ink);
    button->setInteractable(reward.isActive > 0);
}

// ---- The panel

void DailyRewardManager::Init(const DailyRewardData& data) {
    RewardCalendar::startCountdown(rewards::timeLeftInDay(DateTime::now().timeOfDay()));
    reloadRewards_ = false;
    setDialogSize(*drPanel_);
    open(data);
}

void DailyRewardManager::CleanUp() {
    hand_->stopHandAnim();
    RewardMonthScreen::CleanUp();
}

void DailyRewardManager::showMonth() {
    currentMonth_->setText(toUpper(listReward_.front().monthText));
    currentYear_->setText(std::to_string(listReward_.front().year));
    initRewardPanel();
}

void DailyRewardManager::initRewardPanel() {
    collectBanner_->setActive(false);
    currentRewardBtn_ = nullptr;
    checkInCount_ = 0;
    for (int index = 0; index < Positions; ++index) {
        if (btnArray_[index].face->node().setActive(index < std::ssize(listReward_)).active()) {
            const DailyRewardDef& reward = listReward_[index];
            btnArray_[index].paint(reward, shadeOf(reward));
            if (reward.isActive > 0) {
                moveBannerTo(index);
            } else if (reward.isAvailed > 0) {
                ++checkInCount_;
            }
        }
    }
    showTotals();

    const bool isWaiting = AppManager::instance().isTodayDailyRewardAvailed() && globals().TimeToNextDailyReward > 0s;
    const bool hasOffer = currentRewardBtn_ != nullptr;
    showCountdown(isWaiting);
    if (hasOffer) {
        showCountdown(false);
    } else if (isWaiting && isWithinReach(checkInCount_)) {
        moveBannerTo(checkInCount_);
    }
    if (currentRewardBtn_ && globals().userProfile->drCount <= 0) {
        showDemo();
    } else if (currentRewardBtn_ && !highlight_.running()) {
        highlight_ = startRoutine(whileOpen(), activeBtnHighlight());
    }
}

void DailyRewardManager::moveBannerTo(int index) {
    currentRewardBtn_ = &btnArray_[index].face->node();
    collectBanner_->setActive(true).setAnchor(Anchor::Top).setOffset(currentRewardBtn_->offset() + BannerOffset);
}

bool DailyRewardManager::isWithinReach(int index) const {
    return index < Positions && index < std::ssize(listReward_) && listReward_[index].isActive != 0;
}

void DailyRewardManager::showTotals() {
    lblNoOfCheckIn_->setText(std::to_string(checkInCount_));
}

void DailyRewardManager::showCountdown(bool counting) {
    timerText_->node().setActive(counting);
    collectText_->node().setActive(!counting);
    if (counting && !countdown_.running()) {
        // The panel may have stood open for a long time before its reward was claimed.
        RewardCalendar::startCountdown(rewards::timeLeftInDay(DateTime::now().timeOfDay()));
        countdown_ = startRoutine(whileOpen(), nextRewardUnlockCounter());
    }
}

Routine DailyRewardManager::nextRewardUnlockCounter() {
    co_await rewards::countDownToNextReward(timerText_);
    co_await nextFrame();
    OnBtnBack();
}

Routine DailyRewardManager::activeBtnHighlight() {
    co_await wait(3s);
    while (currentRewardBtn_ && !AppManager::instance().isTodayDailyRewardAvailed()) {
        rewards::bounce(*currentRewardBtn_);
        co_await wait(3s);
    }
}

void DailyRewardManager::showDemo() {
    hand_->TargetUIObject = *currentRewardBtn_;
    hand_->startHandAnim(noOfAnim_, {*this, [this](int runs) { noOfAnim_ -= runs; }});
}

// ---- The claim

void DailyRewardManager::onBtnDailyRewardClick(int index) {
    if (index < 0 || index >= std::ssize(listReward_) || listReward_[index].isActive <= 0) {
        return;
    }
    MusicController::playClickEffects();
    hand_->stopHandAnim();
    try {
        claim(index);
    } catch (const std::exception& error) {
        leave();
        logError("DR screen: {}", error.what());
    }
}

void DailyRewardManager::claim(int index) {
    DailyRewardDef& availReward = listReward_[index];
    // One step, so that a day is never marked as claimed without its coins. One that the saved game refused stays to
    // be claimed, and the profile as it was.
    const DailyRewardDef unclaimed = availReward;
    try {
        storeTogether([&] {
            AppManager::instance().AvailDailyReward(availReward, false);
            AppManager::instance().GiveDailyReward(availReward);
        });
    } catch (const std::exception& error) {
        logError("The daily reward could not be stored: {}", error.what());
        availReward = unclaimed;
        // As it was before the tap, the hand that points at the day too.
        initRewardPanel();
        tellNotChanged("the reward was not claimed");
        return;
    }
    btnArray_.at(index).paint(availReward, ClaimedShade);
    ++checkInCount_;
    showTotals();
    prefs().setString("RewardedCoinsQuantity", std::to_string(2 * std::int64_t{availReward.itemQty}));
    const Callback<bool> onPop{*this, [this, index](bool wantsVideo) { checkAndShowVideo(index, wantsVideo); }};
    pushScreen(ScreenType::InfoDialogSmall, InfoData{"DAILY REWARD", availReward.confMsg, Align::MiddleCenter, onPop});
}

void DailyRewardManager::checkAndShowVideo(int index, bool wantsVideo) {
    prefs().setInt(VideoDoublesKey, Status::YES);
    prefs().save();
    if (AppManager::instance().isTodayDailyRewardAvailed() && isWithinReach(index + 1)) {
        moveBannerTo(index + 1);
        showCountdown(true);
    } else {
        reloadRewards_ = true;
        collectBanner_->setActive(false);
    }
    if (!wantsVideo || !canWatchVideo()) {
        return onSmallInfoDialogPop(index);
    }
    MusicController::playClickEffects();
    pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {*this, [this, index](bool) { finishClaim(index); }},
                                                .rewardType = RewardTypes::VIDEOAD,
                                                .placement = "DR"});
}

void DailyRewardManager::onSmallInfoDialogPop(int index) {
    reloadRewards_ = reloadRewards_ || noVideoAd_;
    finishClaim(index);
}

void DailyRewardManager::finishClaim(int index) {
    prefs().deleteKey(VideoDoublesKey);
    prefs().save();
    showTotals();
    if (reloadRewards_) {
        leave();
    } else {
        balance_->PlayRewardCoinEffect(&btnArray_[index].face->node());
    }
}

}  // namespace pellow
