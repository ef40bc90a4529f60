/*
 * Moves named panels of the canvas with tweens and remembers the current and last panel and title.
 * `navigateTo` sends the old panel out and brings the new one in after a delay; `navigateFromSide`
 * works the other way round, with the old panel leaving once the new one has arrived. Both record
 * the change through `advanceTo` first, because the later steps read the names from the fields.
 */
#include "ui/shell/NavigationController.h"

#include "base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Text.h"
#include "ui/shell/TransitionManager.h"

namespace pellow {
namespace {

constexpr float AsideX = 1600;
constexpr float PanelY = -75;
constexpr float BelowY = -1200;
constexpr float BannerHiddenY = 2085;

/// The panel of this name with its movements stopped, or null.
Node* takePanel(const std::string& name) {
    // Stopping earlier tweens here keeps an unfinished exit from pulling against a new entrance of
    // the same panel.
    Node* panel = engine().canvas().find(name);
    if (panel) {
        cancelTweens(*panel);
    } else {
        logError("No panel is named {}", name);
    }
    return panel;
}

bool isLoader(const std::string& panelName) {
    return panelName == "Loader" || panelName == "DailyRewardLoader" || panelName == "ProfileLoader" ||
           panelName == "LBLoader";
}

void setSpinning(const std::string& animatorName, bool running) {
    const Node* animator = engine().canvas().find(animatorName);
    // A missing animator or spinner is skipped silently.
    if (Node* spinner = animator ? animator->find("Spinner") : nullptr) {
        spinner->setActive(running);
    }
}

void setLoaderRunning(const std::string& panelName, bool running) {
    if (isLoader(panelName)) {
        setSpinning(panelName, running);
    }
}

/// The loaders that come in from the side share one spinner.
void setSideLoaderRunning(const std::string& panelName, bool running) {
    if (isLoader(panelName) || panelName == "LoaderPanel") {
        setSpinning("FPLoader", running);
    }
}

Tween elastic(Tween move) {
    return move.ease(Ease::OutElastic).overshoot(TransitionManager::overShoot).period(TransitionManager::period);
}

/// Keeps the banner's distance from the top on a taller canvas.
float bannerY(float referenceY) {
    // The extra height is halved: on a canvas 200 taller than the reference, a banner height of
    // 960 becomes 1060.
    return referenceY + (engine().canvas().height() - Viewport::ReferenceSize.y) / 2;
}

}  // namespace

void NavigationController::overlayPanelToNavigate(const std::string& panelName, const std::string& topBannerTitle) {
    // Only the first call goes on past this block, placing panel and banner without any animation.
    if (!std::exchange(firstPanel_, false)) {
        navigateTo(panelName, topBannerTitle);
        return;
    }
    currentPanelName = panelName;
    currentTitleText = topBannerTitle;
    if (Node* panel = takePanel(panelName)) {
        panel->setPosition({0, PanelY});
    }
    if (topBanner) {
        showTitle();
        topBanner->setPosition({0, bannerY(BannerShownY)});
    }
    setLoaderRunning(panelName, true);
}

void NavigationController::navigateTo(const std::string& panelName, const std::string& titleText, float topBannerPos) {
    advanceTo(panelName, titleText);
    topBannerFinalPosition_ = topBannerPos;
    raiseBanner();
    RemoveFromTop(lastPanelName);
    // Drops an entrance still waiting from an earlier call, so that two quick navigations bring in
    // only the latest panel, and only once.
    cancelTweens(*this);
    tween(*this).delayedCall(exitTime, [this] { bringInCurrentPanel(); });
}

void NavigationController::navigateFromSide(const std::string& panelName, const std::string& titleText) {
    // From the side, the name "Loader" stands for the panel "LoaderPanel", and that is the name
    // stored as current.
    advanceTo(panelName == "Loader" ? "LoaderPanel" : panelName, titleText);
    if (Node* panel = takePanel(currentPanelName)) {
        panel->setPosition({AsideX, PanelY}).bringToFront();
        elastic(tween(*panel).moveXTo(0, enteryTime)).onComplete(Callback<>(*this, [this] { sendOutLastPanel(); }));
    }
    setSideLoaderRunning(currentPanelName, true);
}

void NavigationController::BringOnTop(const std::string& panelName, Seconds time, float yPos) {
    if (Node* panel = takePanel(panelName)) {
        elastic(tween(panel->setPosition({AsideX, yPos})).moveXTo(0, time));
    }
    setLoaderRunning(panelName, true);
}

void NavigationController::RemoveFromTop(const std::string& panelName, Seconds time) {
    if (Node* panel = takePanel(panelName)) {
        tween(*panel).moveXTo(AsideX, time);
    }
    setLoaderRunning(panelName, false);
}

// Both exchanges return the old value, so what was current becomes last in one step. Calling it
// twice for one navigation would lose the panel that has to leave.
void NavigationController::advanceTo(const std::string& panelName, const std::string& titleText) {
    lastPanelName = std::exchange(currentPanelName, panelName);
    lastTitleText = std::exchange(currentTitleText, titleText);
}

void NavigationController::bringInCurrentPanel() {
    // The name is looked up when the delay ends, not when navigation began. The panel jumps below
    // the canvas first, wherever it was left, and rises from there.
    if (Node* panel = takePanel(currentPanelName)) {
        elastic(tween(panel->setPosition({0, BelowY})).moveYTo(PanelY, enteryTime));
    }
    setLoaderRunning(currentPanelName, true);
    if (topBanner) {
        showTitle();
        cancelTweens(*topBanner);
        elastic(tween(*topBanner).moveYTo(bannerY(topBannerFinalPosition_), enteryTime));
    }
}

void NavigationController::sendOutLastPanel() {
    // Navigating to the panel that is already current makes both names equal, and without this
    // check the panel that just arrived would be sent away.
    if (currentPanelName != lastPanelName) {
        topBannerFinalPosition_ = BannerShownY;
        raiseBanner();
        RemoveFromTop(lastPanelName);
        // `RemoveFromTop` does not count "LoaderPanel" as a loader, so the shared spinner has to
        // be stopped separately.
        setSideLoaderRunning(lastPanelName, false);
    }
}

// Moves the banner out past the top. `bringInCurrentPanel` lowers it again, but after a side
// navigation it stays out until a later `navigateTo`.
void NavigationController::raiseBanner() {
    if (topBanner) {
        cancelTweens(*topBanner);
        tween(*topBanner).moveYTo(bannerY(BannerHiddenY), exitTime);
    }
}

// Callers must have checked `topBanner`, which is dereferenced here. A banner without a text is
// left alone.
void NavigationController::showTitle() {
    if (auto* title = topBanner->getInChildren<Text>()) {
        title->setText(currentTitleText);
    }
}

}  // namespace pellow
