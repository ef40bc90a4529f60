/*
 * Runs the two dialogs about lives on one shared base. The base brings the lives up to date, ticks
 * once a second and sells lives for coins; each dialog draws itself in `updateLifeUI` and decides
 * in `onLifeRegained` what a returning life means. A purchase or a reward does not redraw anything
 * itself: the dialog follows `profileChanged` while it is open. Both dialogs must call
 * `buildCountdown` in `build` before `startCountdown` can run in `show`, since the latter writes
 * to the labels made there.
 */
#include "ui/game/dialogs/LifeDialogs.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "ui/shell/SceneParts.h"

namespace pellow {
namespace {

/// What the coin offer fills up to, whatever the configured cap.
constexpr int RefillLives = 5;

int lives() {
    return globals().userProfile->lives;
}

bool hasAllLives() {
    return lives() >= globals().userMaxLives;
}

// A moment that has already passed is shown as 00:00 instead of a negative time. With 125 seconds
// left the text is 02:05.
std::string countdownText() {
    const SpanParts left = split(std::max(globals().lifeUnlockTime, TimeSpan::zero()));
    return fmt::format("{:02}:{:02}", left.minutes, left.seconds);
}

}  // namespace

template <class Data>
void LifeDialog<Data>::buildCountdown(Node& parent) {
    Node& lines = kit::column(parent, 0);
    nextLifeLabel_ = &kit::label(lines, "", kit::TextSize::Small, kit::QuietText);
    userLifeStatusText_ = &kit::label(lines, "", kit::TextSize::Title);
    globals().profileChanged.connect(*this, [this] {
        // The connection is made once in `build` and outlasts an opening, so changes that arrive
        // while the dialog is closed are ignored; `show` redraws everything anyway.
        if (this->isOpen()) {
            updateLifeUI();
        }
    });
}

template <class Data>
void LifeDialog<Data>::startCountdown() {
    AppManager::instance().checkAndUpdateUserLifes();
    nextLifeLabel_->setText("Next life in:");
    userLifeStatusText_->setText(countdownText());
    // Comes after the two texts, because `updateLifeUI` may replace them, as when
    // `NoMoreLifeScreen` writes "Full" over the countdown.
    updateLifeUI();
    startRoutine(this->whileOpen(), countDown());
}

template <class Data>
Routine LifeDialog<Data>::countDown() {
    // Waits before the first tick, as `startCountdown` has just drawn the current state.
    co_await wait(1s);
    while (!hasAllLives()) {
        // Worked out from the stored moment each second rather than counted down here, so that Home beneath the
        // dialog, which shows the same countdown, neither loses the seconds nor counts them twice.
        const int before = lives();
        AppManager::instance().checkAndUpdateUserLifes();
        userLifeStatusText_->setText(countdownText());
        // The count is compared around the update alone, so a life that was bought or earned
        // between two ticks does not pass for one that came back by itself.
        if (lives() > before) {
            onLifeRegained();
        }
        co_await wait(1s);
    }
}

template <class Data>
void LifeDialog<Data>::buyLives(int cost, int qty) {
    MusicController::playClickEffects();
    // The order matters: `canPayOrOpenShop` opens the shop when coins are short, so it is asked
    // last, once it is certain that there is something to sell.
    if (hasAllLives() || qty <= 0 || !offers::canPayOrOpenShop(cost)) {
        return;
    }
    try {
        AppManager::instance().buyUserLife(cost, qty);
    } catch (const std::exception& error) {
        logError("The lives could not be bought: {}", error.what());
        tellNotChanged("the lives were not bought");
    }
}

template <class Data>
void LifeDialog<Data>::OnBtnBack() {
    MusicController::playClickEffects();
    this->pop();
}

// The template's bodies live in this file, so each record type needs a line here and a matching
// `extern template` in the header. Without them a new dialog would fail to link.
template class LifeDialog<NoMoreLifeScreenData>;
template class LifeDialog<LifeBuyScreenData>;

// ---- NoMoreLifeScreen

void NoMoreLifeScreen::build() {
    const kit::Dialog frame = buildDialog("", kit::Red);
    addCloseButton(frame);
    titleText_ = &frame.title;
    lifeQtyText_ = &kit::label(kit::picture(frame.body, "heart", 260).node(), "", kit::TextSize::Hero);
    buildCountdown(frame.body);
    // The amounts are read at the click, from the fields that `updateLifeUI` last set together
    // with the button's text, so the player pays the price on show.
    costLayout_ = &kit::button(frame.body, "OnBtnBuyLife", "", kit::Green,
                               [this] { buyLives(lifeCostWithCoins_, lifeQtyWithCoins_); });
    costLayout_->setIcon("favorite");
    videoLayout_ = &offers::videoButton(frame.body, "+1 life", [this] { onBtnVideoAdClick(); }).node();
}

void NoMoreLifeScreen::show(const NoMoreLifeScreenData&) {
    // Set before `startCountdown`, which hides the button again when the lives are full.
    videoLayout_->setActive(offers::isVideoReady());
    startCountdown();
    // Must follow `startCountdown`, since `updateLifeUI` sets the title to "Buy Lives". The next
    // redraw, such as after a purchase, brings that title back.
    if (lives() <= 0) {
        titleText_->setText("No More Lives");
    }
}

void NoMoreLifeScreen::updateLifeUI() {
    // With 2 lives at a `lifeCost` of 100, the offer is 3 lives for 300 coins. If the cap is above
    // 5, a player with 5 or more can still lack lives while the quantity is zero or less; the
    // button is hidden then.
    lifeQtyWithCoins_ = RefillLives - lives();
    lifeCostWithCoins_ = lifeQtyWithCoins_ * globals().lifeCost;
    costLayout_->setText("+" + std::to_string(lifeQtyWithCoins_)).setCoins(std::to_string(lifeCostWithCoins_));
    costLayout_->node().setActive(!hasAllLives() && lifeQtyWithCoins_ > 0);
    titleText_->setText("Buy Lives");
    lifeQtyText_->setText(std::to_string(lives()));
    nextLifeLabel_->node().setActive(!hasAllLives());
    if (hasAllLives()) {
        videoLayout_->setActive(false);
        userLifeStatusText_->setText("Full");
    }
}

void NoMoreLifeScreen::onBtnVideoAdClick() {
    MusicController::playClickEffects();
    offers::playVideo({*this, [this](bool isReward) { onVideoPop(isReward); }});
}

void NoMoreLifeScreen::onVideoPop(bool isReward) {
    if (!isReward) {
        return;
    }
    try {
        AppManager::instance().addUserLife(1);
    } catch (const std::exception& error) {
        logError("The life of a video could not be given: {}", error.what());
        tellNotChanged("the life was not given");
        return;
    }
    // Logged after the life has been given; a failure has returned by now.
    AppManager::instance().logAnalyticsEvents("BuyLife", true);
}

// ---- LifeBuyScreen

void LifeBuyScreen::build() {
    const kit::Dialog frame = buildDialog("Lives", kit::Red);
    addCloseButton(frame);
    Node& hearts = kit::grid(frame.body, RefillLives, 130);
    // The number of hearts is fixed here from the cap at build time, and `updateLifeUI` only
    // recolours them.
    for (int i = 0; i < globals().userMaxLives; ++i) {
        livesImagesList_.push_back(&kit::picture(hearts, "heart", 130));
    }
    buildCountdown(frame.body);
    btnBuy_ = &kit::button(frame.body, "OnBtnBuyLife", "+1", kit::Green, [this] { buyLives(globals().lifeCost, 1); });
    btnBuy_->setIcon("favorite");
}

void LifeBuyScreen::show(const LifeBuyScreenData&) {
    btnBuy_->setCoins(std::to_string(globals().lifeCost));
    startCountdown();
}

void LifeBuyScreen::updateLifeUI() {
    for (int i = 0; i < std::ssize(livesImagesList_); ++i) {
        // With 3 lives and 5 hearts, the hearts 0 to 2 are in full colour, and 3 and 4 are grey
        // and faint.
        const bool isHeld = i < lives();
        livesImagesList_[i]->setSaturation(isHeld ? 1 : 0).setAlpha(isHeld ? 1 : 0.4F);
    }
    btnBuy_->setInteractable(!hasAllLives());
    // The parent is the column from `buildCountdown`, so the label and the time disappear
    // together.
    nextLifeLabel_->node().parent()->setActive(!hasAllLives());
}

}  // namespace pellow
