/*
 * Puts a hint button and a pause button on the node, passes their clicks on as signals and keeps a
 * count badge on each. The first counts come from the user profile when the component is created,
 * later ones through the update methods. A roll is a routine that loads the picker with the
 * numbers to pass, brings the hint button forward, spins, writes the final count and sends the
 * button home. Touches are taken by a full-size catcher from just before the move until the button
 * is back.
 */
#include "ui/game/hud/HintsAnimationManager.h"

#include "engine/widgets/PickerWheel.h"
#include "model/Globals.h"
#include "ui/game/hud/PowerupsValueSpriteSelector.h"
#include "ui/kit/Kit.h"

namespace pellow {
namespace {

constexpr float ButtonY = -680;
constexpr Vec2 HintsButtonHome{-100, ButtonY};
constexpr Vec2 HintsButtonStage{0, -500};
constexpr float StageScale = 4;
constexpr Seconds MoveDelay = 0.01s;

void fitBadge(Node& badge, int count) {
    // There is no one-digit size: 7 and 42 both get the narrowest badge at x = 50, 100 gets x = 58
    // and 1000 gets x = 60.
    const std::size_t digits = count >= 1000 ? 4 : count >= 100 ? 3 : 2;
    const int x = digits == 4 ? 60 : digits == 3 ? 58 : 50;
    badge.setSize(PowerupsValueSpriteSelector::sizeFor(digits)).setPosition({x, 40});
}

}  // namespace

void HintsAnimationManager::onCreate() {
    auto& pauses =
        kit::iconButton(node(), "onBtnPausesClick", "ac_unit", kit::Violet, [this] { onBtnPauseClickCallback.emit(); });
    pauses.node().setOffset({-HintsButtonHome.x, ButtonY});
    pausesBadge_ = &pauses.node().spawn<PowerupsValueSpriteSelector>("pausesBadge");

    auto& hints =
        kit::iconButton(node(), "onBtnHintsClick", "lightbulb", kit::Blue, [this] { onBtnHintClickCallback.emit(); });
    hintsButton_ = &hints.node().setOffset(HintsButtonHome);
    hintsBadge_ = &hintsButton_->spawn<Box>("hintsBadge", kit::Red.face, Box::Round).node().setTouchable(false);
    picker_ = &hintsBadge_->addChild("hints").stretch().add<PickerWheel>(55.0F, kit::TextSize::Caption);
    disableTouch_ = &node().spawn<Touchable>("disableTouch").node().stretch().setActive(false);

    updatePauses(globals().userProfile->remainingPauses);
    updateHints(globals().userProfile->remainingHints);
}

void HintsAnimationManager::updateHintsWithoutAnim(int hints) {
    currentHintsCount_ = hints;
    if (hints == Unlimited) {
        // The infinity sign is a single character, so a count of 0 is passed to pick the narrowest
        // badge.
        fitBadge(*hintsBadge_, 0);
    } else {
        setNotificationImages();
    }
    picker_->setItems({hints == Unlimited ? "∞" : std::to_string(hints)});
    picker_->select(0);
}

void HintsAnimationManager::setNotificationImages() {
    fitBadge(*hintsBadge_, globals().userProfile->remainingHints);
    fitBadge(pausesBadge_->node(), globals().userProfile->remainingPauses);
}

void HintsAnimationManager::updatePauses(int pauses) {
    pausesBadge_->updateText(std::to_string(pauses));
}

void HintsAnimationManager::startHintsAnimation(int NoOfHints, int addNumber) {
    // A stopped roll never reaches its last line and may leave the touch catcher active. The new
    // roll runs to its own end and switches it off.
    stopRoutines();
    start(roll(NoOfHints, std::max(addNumber, 0)));
}

Routine HintsAnimationManager::roll(int NoOfHints, int addNumber) {
    std::vector<std::string> itemsText;
    // Both ends are included, so an item's index equals the hints added: 5 with 3 added gives 5,
    // 6, 7, 8, and index 3 is 8.
    for (int added = 0; added <= addNumber; ++added) {
        itemsText.push_back(std::to_string(NoOfHints + added));
    }
    picker_->setItems(itemsText);
    co_await nextFrame();
    disableTouch_->setActive(true);
    co_await nextFrame();
    picker_->select(0);
    co_await nextFrame();
    moveHintsButton(HintsButtonStage, StageScale, 0.6s);
    co_await wait(MoveDelay + 0.6s);

    // Each added hint costs a tenth of a second: 5 added spin for 1 s within a wait of 1.5 s. From
    // 20 on the spin stays at 3 s and the wait at 3.1 s, so the wait outlasts the spin in both
    // cases.
    const Seconds pace{addNumber / 10.0};
    const bool isLong = pace + 1s >= 3s;
    const Seconds stayTime = isLong ? Seconds(3.1) : pace + 1s;
    picker_->select(addNumber, isLong ? Seconds(3) : pace + Seconds(0.5));
    co_await wait(stayTime);

    updateHintsWithoutAnim(NoOfHints + addNumber);
    moveHintsButton(HintsButtonHome, 1, 0.4s);
    co_await wait(MoveDelay + 0.4s);
    disableTouch_->setActive(false);
}

void HintsAnimationManager::moveHintsButton(Vec2 offset, float scale, Seconds duration) {
    // Without this, a move begun by a replaced roll would pull against the new one.
    cancelTweens(*hintsButton_);
    tween(*hintsButton_).offsetTo(offset, duration).delay(MoveDelay);
    tween(*hintsButton_).scaleTo(scale, duration).delay(MoveDelay);
}

}  // namespace pellow
