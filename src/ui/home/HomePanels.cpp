/*
 * Moves Home's parts in and out around their resting places, offset zero and scale one, and keeps
 * the Play button pulsing in between. `show` starts the entrance and a routine that later sets off
 * the pulse, in which the end of each tween starts the next. `hide` stops both before it sends the
 * parts away.
 */
#include "ui/home/HomePanels.h"

#include <cmath>
#include <numbers>

#include "engine/motion/Tween.h"

namespace pellow {
namespace {

// Where the panels wait, measured from their places.
constexpr Vec2 BottomPanelStart{0, -239};
constexpr Vec2 BottomPanelAway{0, -289};
constexpr Vec2 TitleAway{0, 640};
constexpr Vec2 RightPanelAway{660, 0};
constexpr Vec2 LeftPanelAway{-660, 0};

constexpr Seconds HideTime = 0.2s;
constexpr float ShineReach = 240;

// Old tweens are cancelled first, or they would go on pulling the panel from the new start.
Tween slideIn(Node& panel, Vec2 from, Seconds duration) {
    cancelTweens(panel);
    return tween(panel.setOffset(from)).offsetTo({}, duration).ease(Ease::OutElastic);
}

Tween growIn(Node& button) {
    cancelTweens(button);
    return tween(button.setScale(0)).scaleTo(1, 2s).ease(Ease::OutElastic).overshoot(0.2F).delay(0.65s);
}

}  // namespace

void HomePanels::show(std::function<void()> onShown) {
    resetShine();
    slideIn(*parts_.bottomPanel, BottomPanelStart, 1.2s).overshoot(0.2F).delay(0.35s);
    slideIn(*parts_.title, TitleAway, 1.2s).overshoot(0.2F).delay(0.35s);
    slideIn(*parts_.sidePanel, RightPanelAway, 1.8s).period(0.5F).overshoot(0.1F).delay(0.65s);
    slideIn(*parts_.sidePanelLeft, LeftPanelAway, 1.8s).period(0.5F).overshoot(0.1F).delay(0.65s);
    for (Node* button : {parts_.btnFreePlay, parts_.btnDailyChlng, parts_.btnDailyReward}) {
        growIn(*button);
    }
    // The buttons finish last, at 0.65 + 2 = 2.65 s, so `onShown` runs when the entrance is over.
    growIn(*parts_.btnIsland).onComplete(std::move(onShown));
    for (Node* caption : parts_.captions) {
        tween(*caption).fadeTo(1, 1.2s).delay(0.75s);
    }
    stopRoutines();
    start(playHighlight());
}

void HomePanels::hide(std::function<void()> onHidden) {
    cancelAllTweens();
    // Without this, a waiting highlight could start the pulse again and grow the Play button back.
    stopRoutines();
    slideBottomPanel(false);
    tween(*parts_.title).offsetTo(TitleAway, HideTime);
    tween(*parts_.sidePanel).offsetTo(RightPanelAway, HideTime);
    tween(*parts_.sidePanelLeft).offsetTo(LeftPanelAway, HideTime);
    for (Node* button : {parts_.btnFreePlay, parts_.btnDailyChlng, parts_.btnIsland}) {
        tween(*button).scaleTo(0, HideTime);
    }
    // The shrinking tweens take equally long, so one of them can report for all.
    tween(*parts_.btnDailyReward).scaleTo(0, HideTime).onComplete(std::move(onHidden));
}

void HomePanels::slideBottomPanel(bool visible) {
    if (visible) {
        slideIn(*parts_.bottomPanel, BottomPanelAway, 0.35s).overshoot(0.1F);
    } else {
        cancelTweens(*parts_.bottomPanel);
        tween(*parts_.bottomPanel).offsetTo(BottomPanelAway, HideTime);
    }
}

Routine HomePanels::playHighlight() {
    // Longer than the 2.65 s entrance, because the pulse cancels the Play button's tweens and
    // would cut its growth short.
    co_await wait(3s);
    scaleUpPlayBtn();
}

void HomePanels::scaleUpPlayBtn() {
    cancelTweens(*parts_.btnFreePlay);
    tween(*parts_.btnFreePlay).scaleTo(1.1F, 1s).ease(Ease::OutQuad).ambient().onComplete([this] {
        scaleDownPlayBtn();
    });

    resetShine();
    tween(*parts_.shineObj)
        .moveXTo(ShineReach, 0.75s)
        .delay(0.2s)
        .ambient()
        .onUpdate([this](float way) { parts_.shineObj->setAlpha(std::sin(way * std::numbers::pi_v<float>)); })
        .onComplete([this] { resetShine(); });
}

void HomePanels::scaleDownPlayBtn() {
    tween(*parts_.btnFreePlay).scaleTo(0.9F, 1s).ease(Ease::InQuad).ambient().onComplete([this] { scaleUpPlayBtn(); });
}

void HomePanels::resetShine() {
    cancelTweens(*parts_.shineObj);
    parts_.shineObj->setPosition({-ShineReach, 0}).setAlpha(0);
}

}  // namespace pellow
