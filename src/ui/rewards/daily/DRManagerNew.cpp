/*
 * Fills the month's cells from the reward rows, keeps one day selected and sets the buttons from
 * that selection. A plain claim goes straight to ProcessClaim; a claim by video first raises
 * isClaimInProgress_ and gets there from the video's answer. Both end in a rebuild of the grid
 * from the rows, so cells and buttons follow what was really stored. Chests are paid through the
 * milestones component and share the same coin effect.
 */
#include "ui/rewards/daily/DRManagerNew.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "ui/rewards/daily/CoinBalance.h"
#include "ui/rewards/daily/DailyRewardMilestones.h"
#include "ui/rewards/daily/DailyRewardScreenLayout.h"
#include "ui/rewards/daily/RewardItem.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"

namespace pellow {
namespace {

constexpr Seconds AdReadinessInterval = 0.25s;
constexpr int VideoMultiplier = 2;

}  // namespace

// ---- Opening and closing

void DRManagerNew::Init(const DailyRewardData& data) {
    // Comes before open(), because initRewardPanel ends this phase with CompleteOpeningLayout once
    // the days are placed.
    layout_->BeginOpeningLayout();
    open(data);
    EventBusManager::subscribe(EvtType::VideoAdLoaded, whileOpen(), [this] { UpdateClaimControls(); });
    startRoutine(whileOpen(), watchAdReadiness());
}

void DRManagerNew::CleanUp() {
    isClaimInProgress_ = false;
    // An answer to a video that is still pending now carries an old number, so it pays nothing
    // after the screen has closed.
    ++adRequestVersion_;
    milestoneRewards_->HideImmediately();
    RewardMonthScreen::CleanUp();
}

// ---- The grid

void DRManagerNew::showMonth() {
    currentYear_->setText(fmt::format("{} {}", toUpper(listReward_.front().monthText), listReward_.front().year));
    initRewardPanel();
}

void DRManagerNew::SetCalendarRewards(std::vector<DailyRewardDef> rewards) {
    listReward_ = std::move(rewards);
    if (!listReward_.empty()) {
        currentYear_->setText(fmt::format("{} {}", listReward_.front().monthText, listReward_.front().year));
    }
    initRewardPanel();
}

void DRManagerNew::initRewardPanel() {
    currentRewardItem_ = nullptr;
    if (listReward_.empty()) {
        return setClaimInProgress(false);
    }
    // The loop below reads one row for each day of the month, so the list must be at least that
    // long first.
    RewardCalendar::PadListRewardToMonthLength(listReward_);
    const int year = listReward_.front().year;
    const int month = listReward_.front().monthNo;
    const int visibleDays = DateTime::daysInMonth(year, month);
    // The weekday of the 1st is the number of empty cells before it: counting from Sunday as 0, a
    // month that starts on a Wednesday leaves three.
    placeDays(static_cast<int>(DateTime(year, month, 1).dayOfWeek()), visibleDays);

    const std::set<int> claimedDaysThisMonth = RewardCalendar::claimedDays(year, month);
    // Being a set, it counts a day once even if two rows carry the same number.
    std::set<int> checkIns;
    for (int i = 0; i < visibleDays; ++i) {
        const DailyRewardDef& row = listReward_[i];
        const RewardState state = RewardCalendar::stateOf(row, claimedDaysThisMonth);
        rewardItems_[i]->Init(row.itemOrder, row.itemQty, state);
        if (state == RewardState::Claimed && row.itemOrder >= 1 && row.itemOrder <= visibleDays) {
            checkIns.insert(row.itemOrder);
        }
    }
    selectFirstOffer();
    milestoneRewards_->ConfigureCycle(year, month, static_cast<int>(checkIns.size()), globals().userProfile->userId);
    // This also refreshes the buttons, so it has to follow the selection made above.
    setClaimInProgress(false);
    layout_->CompleteOpeningLayout();
}

// Today's reward goes before any missed day, and among missed days the first cell wins. Hidden
// cells are passed over, since a cell beyond the month's end may still hold the state of an
// earlier fill.
void DRManagerNew::selectFirstOffer() {
    const auto first = [this](RewardState state) {
        const auto found = std::ranges::find_if(
            rewardItems_, [state](const RewardItem* cell) { return cell->node().active() && cell->state() == state; });
        return found == rewardItems_.end() ? nullptr : *found;
    };
    if (RewardItem* today = first(RewardState::Unlocked)) {
        currentRewardItem_ = today;
        today->SetSelected(true);
    } else if (RewardItem* missed = first(RewardState::Expired)) {
        select(*missed);
    }
}

void DRManagerNew::SelectReward(RewardItem& cell) {
    if (!isClaimInProgress_ && cell.node().active() && cell.isOnOffer()) {
        MusicController::playClickEffects();
        select(cell);
        UpdateClaimControls();
    }
}

void DRManagerNew::select(RewardItem& cell) {
    if (currentRewardItem_) {
        currentRewardItem_->SetSelected(false);
    }
    currentRewardItem_ = &cell;
    cell.SetSelected(true);
    cell.PlayClickAnimation();
}

int DRManagerNew::SelectedRewardDay() const {
    return currentRewardItem_ ? currentRewardItem_->dayIndex() : 0;
}

// The pointer leads into listReward_ and lasts only until the list is replaced or padded.
// ProcessClaim has finished with it before it rebuilds the grid.
DailyRewardDef* DRManagerNew::rewardOfDay(int day) {
    const auto found = std::ranges::find(listReward_, day, &DailyRewardDef::itemOrder);
    return found == listReward_.end() ? nullptr : &*found;
}

RewardItem* DRManagerNew::cellOfDay(int day) const {
    const auto found = std::ranges::find(rewardItems_, day, &RewardItem::dayIndex);
    return found == rewardItems_.end() ? nullptr : *found;
}

// ---- The buttons

void DRManagerNew::UpdateClaimControls() {
    // Today's reward shows both claim buttons, a missed day only the video one, and a day with
    // nothing to claim only the OK button, which stays hidden while a video is pending.
    const bool isOffer = currentRewardItem_ && currentRewardItem_->isOnOffer();
    const bool isToday = isOffer && currentRewardItem_->state() == RewardState::Unlocked;
    claimBtn_->node().setActive(isToday);
    claimBtn_->setInteractable(!isClaimInProgress_);
    rewardedClaimButton_->node().setActive(isOffer);
    rewardedClaimButton_->setText(isOffer && !isToday ? "CLAIM" : "CLAIM 2X");
    rewardedClaimButton_->setInteractable(isOffer && !isClaimInProgress_ && canWatchVideo());
    btnOkay_->setActive(!isOffer && !isClaimInProgress_);

    if (const DailyRewardDef* reward = isOffer ? rewardOfDay(SelectedRewardDay()) : nullptr) {
        claimBtn_->setCoins(std::to_string(reward->itemQty));
        // Widened before the multiplication, so that doubling a large reward can't overflow. A
        // reward of 50 reads 100 for today and 50 for a missed day.
        rewardedClaimButton_->setCoins(std::to_string(std::int64_t{reward->itemQty} * (isToday ? VideoMultiplier : 1)));
    }
}

// A video can also stop being ready, and nothing tells of that.
Routine DRManagerNew::watchAdReadiness() {
    // The loop has no end of its own; it is started with whileOpen() as its owner.
    while (true) {
        co_await waitRealtime(AdReadinessInterval);
        if (!listReward_.empty()) {
            UpdateClaimControls();
        }
    }
}

void DRManagerNew::setClaimInProgress(bool inProgress) {
    isClaimInProgress_ = inProgress;
    UpdateClaimControls();
}

// ---- Claims

void DRManagerNew::OnClaimClick() {
    if (!currentRewardItem_ || isClaimInProgress_ || currentRewardItem_->state() != RewardState::Unlocked) {
        return;
    }
    // The cell's state dates from the last fill of the grid, so the day is compared with the clock
    // before anything is paid.
    if (SelectedRewardDay() == DateTime::now().day()) {
        ProcessClaim(SelectedRewardDay(), 1);
    } else {
        initRewardPanel();  // Midnight has passed.
    }
}

void DRManagerNew::ProcessClaim(int day, int multiplier) {
    DailyRewardDef* reward = rewardOfDay(day);
    const bool isClaimable = reward && RewardCalendar::IsRewardClaimable(*reward);
    // The coin effect measures the profile against the number shown, so it can start only after
    // the claim has paid.
    if (isClaimable && RewardCalendar::claim(*reward, multiplier)) {
        MusicController::playClickEffects();
        const RewardItem* cell = cellOfDay(day);
        balance_->PlayRewardCoinEffect(cell ? &cell->coinObj() : nullptr);
    } else if (isClaimable) {
        // The saved game refused it, which has changed nothing.
        tellNotChanged("the reward was not claimed");
    }
    FinalizeClaim();
}

void DRManagerNew::FinalizeClaim() {
    initRewardPanel();
}

void DRManagerNew::OnClaim2XClick() {
    if (currentRewardItem_ && !isClaimInProgress_ && rewardedClaimButton_->node().active()) {
        ShowVideoAdForDouble(SelectedRewardDay());
    }
}

void DRManagerNew::ShowVideoAdForDouble(int day) {
    const DailyRewardDef* reward = rewardOfDay(day);
    if (!reward || !RewardCalendar::IsRewardClaimable(*reward) || !canWatchVideo()) {
        return UpdateClaimControls();
    }
    // The day, date and user are copied when the video is asked for, because the selection or the
    // profile may differ when the answer comes. Raising the number here makes answers to earlier
    // requests stale.
    const auto onAnswer = [this, day, request = ++adRequestVersion_, date = DateTime::today(),
                           userId = globals().userProfile->userId](bool watched) {
        if (request != adRequestVersion_) {
            return;
        }
        // Raised again so that the same answer, if delivered twice, is dropped the second time.
        ++adRequestVersion_;
        setClaimInProgress(false);
        if (watched && DateTime::today() == date && globals().userProfile->userId == userId) {
            // Asked for on the 12th, day 12 pays double and day 9 pays its plain amount.
            ProcessClaim(day, day == date.day() ? VideoMultiplier : 1);
        }
    };
    // Set before the screen is pushed, so that an answer arriving at once clears the flag and is
    // not overwritten by it.
    setClaimInProgress(true);
    pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {*this, onAnswer},
                                                .rewardType = RewardTypes::VIDEOAD,
                                                .isFromDR = true,
                                                .requireRewardCompletion = true,
                                                .placement = "DR"});
}

bool DRManagerNew::TryClaimMilestone(const DailyRewardMilestones& sender, int index) {
    if (&sender != milestoneRewards_ || isClaimInProgress_) {
        return false;
    }
    const Node* chest = nullptr;
    try {
        chest = milestoneRewards_->claim(index);
    } catch (const std::exception& error) {
        // The chest stays shut, to be opened again.
        logError("The chest could not be opened: {}", error.what());
        tellNotChanged("the chest was not opened");
        return false;
    }
    // Null means that no chest was paid, so no coins fly and the caller gets false.
    if (chest) {
        balance_->PlayRewardCoinEffect(chest);
    }
    return chest != nullptr;
}

}  // namespace pellow
