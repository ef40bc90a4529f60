/*
 * Keeps the open screens of a scene as a stack and works out from it which of them stand in view
 * and whether the banner shows. Opening makes the screen if need be, puts it on the stack, starts
 * its entrance and then runs its Init; the screens beneath are moved aside only once lateUpdate
 * sees that the entrance has ended. Closing takes it off the stack first, so that the ones beneath
 * are in place while it leaves. The stack, the map of made screens and the list of entering ones
 * hold weak references, so each may contain screens that have since been destroyed.
 */
#include "ui/shell/ScreensManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "ui/shell/BlockingScreen.h"
#include "ui/shell/LayoutHelpers.h"
#include "ui/shell/Notification2.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/TransitionManager.h"

namespace pellow {
namespace {

constexpr auto BlockedKey = UIGlobals::gameBlockedKey;
// Must stay longer than TransitionManager::exitTime, 0.25 s, or a page would be destroyed before
// it has slid out.
constexpr Seconds DestroyDelay = 0.3s;
constexpr Seconds UnanimatedDelay = 0.3s;
constexpr double TallAspect = 2.1;
constexpr float StatusBarHeight = 75;
constexpr float InGameNotiHiddenY = 2000;
constexpr Seconds InGameNotiTime = 0.6s;

const ScreenRegistryRow& rowOf(const IScreen& screen) {
    return ScreenRegistry::instance().row(screen.type());
}

// Relies on the order of the scene numbers: Home and every scene numbered below it go without a
// banner.
bool sceneHasBanner() {
    return engine().sceneNumber() > GameScenes::Home;
}

}  // namespace

// ---- Life

void ScreensManager::onCreate() {
    // It follows the screens' tweens and the stack, which run frames of their own.
    setNeedsFrames(false);
    // This has to come before readResolution, which hands the two standing places to the
    // TransitionManager instance.
    node().add<TransitionManager>();
    readResolution();
    if (isGameBlocked()) {
        showGameBlockScreen();
    }
}

void ScreensManager::onEnable() {
    engine().keyboard().onBack.connect(*this, [this] { onBackKey(); });
    EventBusManager::subscribe(EvtType::OnBannerLoaded, *this, [this] {
        // With screens open, a banner that has just loaded is not forced into view, since the
        // stack decides about it in updateScreensPosition.
        if (sceneHasBanner() && stackCount() == 0) {
            updateAds(true);
        }
    });
}

void ScreensManager::onStart() {
    if (engine().sceneNumber() > GameScenes::Splash) {
        AdsManager::playerBack();
        updateAds(true);
    }
}

void ScreensManager::onDisable() {
    engine().keyboard().onBack.disconnect(*this);
    EventBusManager::unSubscribe(EvtType::OnBannerLoaded, *this);
}

// A transition can be cut short, by a dialog's own pop-in or by whoever cancels all tweens. So its end is watched for
// here rather than left to the tween, and no screen is ever stranded half way.
void ScreensManager::lateUpdate() {
    // An entry leaves the list when its tween is over or its screen is gone, and both count as
    // arrivals.
    const auto arrived = std::erase_if(entering_, [](const Weak<IScreen>& screen) {
        if (screen && isTweening(screen->node())) {
            return false;
        }
        if (screen) {
            // A pop-in that was cancelled may have left the scale anywhere on its way from 0 to 1.
            screen->node().setScale(1);
        }
        return true;
    });
    if (arrived > 0) {
        // Puts a page whose slide was cut short at its place, and only now hides what it covers,
        // so the old page stays visible behind the new one while that slides in.
        updateScreensPosition();
    }
    // Catches closed screens whose slide out was cancelled before its end could hide them. It also
    // brings parked screens to the new off-screen place after a resize.
    for (const auto& [type, screen] : screenObjectDict_) {
        if (screen && !isOpen(type) && !isTweening(screen->node())) {
            TransitionManager::setOffScreenPos(screen->node());
        }
    }
}

void ScreensManager::onResize() {
    readResolution();
    for (const auto& screen : screenStack_) {
        if (screen) {
            fitToDevice(*screen);
        }
    }
    // Only the places depend on the window, so the banner is left as it is.
    placeScreens();
}

void ScreensManager::readResolution() {
    const Viewport& viewport = engine().viewport();
    const Vec2 pixels = viewport.screenSize();
    const float widthRatio = pixels.x / Viewport::ReferenceSize.x;
    // Both branches meet at 1800: a ratio of 0.8 gives 1800, 1.2 gives 1440 and 2 gives 2400. The
    // larger of this and the canvas width is used below, so a parked screen is always at least one
    // canvas width away.
    const float offScreenXPos = widthRatio < 1 ? 1800 : widthRatio * 1200;
    isSetScreenSize_ = static_cast<double>(pixels.y) / pixels.x > TallAspect && AppManager::instance().isAndroid15();
    TransitionManager::setPosForDevice(isSetScreenSize_ ? -StatusBarHeight / 2 : 0,
                                       std::max(offScreenXPos, viewport.canvasSize().x));
}

void ScreensManager::fitToDevice(IScreen& screen) const {
    if (auto* header = screen.node().get<FooterScreenHeaderOffset>()) {
        header->ApplyOffset(!isSetScreenSize_ && engine().sceneNumber() == GameScenes::Home);
    }
    // Pages and dialogs get insets of opposite sign, 75 and -75, and on devices without the tall
    // layout the inset is 0 for both.
    const float inset = rowOf(screen).isSmallScreen ? -StatusBarHeight : StatusBarHeight;
    // The x is carried over, so that a resize during a slide changes the height of the screen but
    // not how far it has come.
    const float x = screen.node().position().x;
    screen.node().stretch({.top = isSetScreenSize_ ? inset : 0}).setPosition({x, TransitionManager::onScreenYPos()});
}

// ---- The stack

std::vector<ScreenType> ScreensManager::openScreens() const {
    std::vector<ScreenType> types;
    for (const auto& screen : screenStack_) {
        // Dead references are skipped, so stackCount can be smaller than the size of screenStack_.
        if (screen) {
            types.push_back(screen->type());
        }
    }
    return types;
}

bool ScreensManager::isOpen(ScreenType type) const {
    return std::ranges::any_of(screenStack_, [&](const auto& screen) { return screen && screen->type() == type; });
}

IScreen* ScreensManager::screen(ScreenType type) const {
    const auto found = screenObjectDict_.find(type);
    return found == screenObjectDict_.end() ? nullptr : found->second.get();
}

IScreen* ScreensManager::preload(ScreenType type) {
    const std::string name(screenName(type));
    // An entry whose object is gone gives null and is not made anew. That is why popScreen erases
    // the entry of a screen it is about to destroy.
    if (screenObjectDict_.contains(type)) {
        if (!screen(type)) {
            logError("The object of screen {} is missing", name);
        }
        return screen(type);
    }
    const ScreenFactory& factory = ScreenRegistry::instance().row(type).obj;
    if (!factory) {
        logError("No template is set for screen {}", name);
        return nullptr;
    }
    std::unique_ptr<IScreen> made = factory();
    if (!made) {
        logError("No interface for screen: {}", name);
        return nullptr;
    }
    // The reference is taken while made still owns the screen, because attach takes that ownership
    // over.
    IScreen& created = *made;
    created.type_ = type;
    Node& object = node().addChild(name).stretch();
    TransitionManager::setOffScreenPos(object);
    screenObjectDict_[type] = created;
    object.attach(std::move(made));
    return &created;
}

void ScreensManager::pushScreen(ScreenType type, std::any data) {
    if (isScreenLocked || blockingObj_) {
        return;
    }
    // The stage's completion replaces that of the level. popScreen does nothing if the latter is
    // not open.
    if (type == ScreenType::StageCompletion) {
        popScreen(ScreenType::NormalLevelCompletionScreen);
    }
    IScreen* opened = isOpen(type) ? nullptr : preload(type);
    if (!opened) {
        return;
    }
    // The push comes before Init, so that a pop-in which Init starts itself can cancel and replace
    // the entrance begun here.
    push(*opened);
    guarded("a screen's Init", [&] { opened->Init(data); });
    EventBusManager::publishEvent(EvtType::AnyScreenOpened, type);
}

void ScreensManager::push(IScreen& screen) {
    Node& object = screen.node();
    fitToDevice(screen);
    screenStack_.emplace_back(screen);
    object.bringToFront().setTouchable(true);

    const ScreenRegistryRow& row = rowOf(screen);
    if (row.animationOff) {
        TransitionManager::setOffScreenPos(object);
        // Such a screen never joins entering_, so this delayed call is what brings it into view
        // and updates the banner.
        after(UnanimatedDelay, [this] { updateScreensPosition(); });
        return;
    }
    if (row.isSmallScreen) {
        TransitionManager::pushInDialog(object);
    } else {
        TransitionManager::pushIn(object);
    }
    entering_.emplace_back(screen);
}

void ScreensManager::popScreen(ScreenType type) {
    if (isScreenLocked || !isOpen(type)) {
        return;
    }
    // The reference stays good to the end of this method even for a screen that is destroyed on
    // closing, as its node is only destroyed after DestroyDelay.
    IScreen& closed = *screen(type);
    pop(closed);
    if (rowOf(closed).destroyIt) {
        // Forgotten at once rather than after the delay, so that opening the type again meanwhile
        // makes a new object instead of reviving the one about to go.
        screenObjectDict_.erase(type);
        closed.after(DestroyDelay, [&closed] { closed.node().destroy(); });
    }
    EventBusManager::publishEvent(EvtType::AnyScreenClosed, type);
    // A listener may have opened this very screen again, for a caller whose callbacks must not be cleaned away.
    if (!closed.isOpen()) {
        guarded("a screen's CleanUp", [&] { closed.CleanUp(); });
        closed.whileOpen_.renew();
    }
}

void ScreensManager::pop(IScreen& screen) {
    const auto isGone = [&](const Weak<IScreen>& other) { return !other || other.get() == &screen; };
    std::erase_if(screenStack_, isGone);
    std::erase_if(entering_, isGone);
    // The screen is off the stack by now, so this shows what lay beneath and leaves the closing
    // one to the steps below.
    updateScreensPosition();

    Node& object = screen.node().setTouchable(false);
    if (const ScreenRegistryRow& row = rowOf(screen); row.animationOff || row.isSmallScreen) {
        cancelTweens(object);
        // The scale is set back because the dialog may be closed in the middle of its pop-in.
        TransitionManager::setOffScreenPos(object.setScale(1));
    } else {
        TransitionManager::popOut(object);
    }
}

void ScreensManager::dropDestroyedScreens() {
    std::erase_if(screenStack_, [](const auto& screen) { return !screen; });
}

void ScreensManager::registerScreen(ScreenType type, ScreenFactory factory, bool destroyOnPop) {
    // The first factory wins, and destroyOnPop replaces the flag from the table only together with
    // it.
    if (ScreenRegistryRow& row = ScreenRegistry::instance().row(type); factory && !row.obj) {
        row.obj = std::move(factory);
        row.destroyIt = destroyOnPop;
    }
}

void ScreensManager::showStackContents() const {
    logInfo("Stack Contents");
    const std::vector<ScreenType> types = openScreens();
    for (std::size_t i = 0; i < types.size(); ++i) {
        // The list runs bottom first, so with three screens open index 0 reads types[2], the top
        // one.
        logInfo("Index {}  = {}", i, screenName(types[types.size() - 1 - i]));
    }
}

// ---- Places and the banner

void ScreensManager::updateScreensPosition() {
    try {
        if (screenStack_.empty()) {
            // If the top reference is dead, neither branch runs and the banner stays as it was.
            updateAds(true);
        } else if (screenStack_.back()) {
            updateAds(wantsBanner());
        }
        placeScreens();
    } catch (const std::exception& error) {
        logError("ScreenManager-updateScreensPosition: {}", error.what());
        engine().loadScene(engine().sceneName());
    }
}

void ScreensManager::placeScreens() {
    // Turns true below the first page from the top. With page A, page B and dialog C stacked in
    // that order, C and B are shown and A is moved aside.
    bool covered = false;
    for (auto screen = screenStack_.rbegin(); screen != screenStack_.rend(); ++screen) {
        if (!*screen) {
            logError("Screen is null in updateScreensPosition");
            continue;
        }
        const ScreenRegistryRow& row = rowOf(**screen);
        Node& object = (*screen)->node();
        if (!covered) {
            TransitionManager::setOnScreenPos(object);
        } else if (!row.ignoreOffscreening) {
            TransitionManager::setOffScreenPos(object);
        }
        covered = covered || !row.isSmallScreen;
    }
}

bool ScreensManager::wantsBanner() const {
    // A dialog brings the banner only onto a page that shows it too, since the banner would cover the page's bottom.
    for (auto screen = screenStack_.rbegin(); screen != screenStack_.rend(); ++screen) {
        if (!*screen) {
            continue;
        }
        const ScreenRegistryRow& row = rowOf(**screen);
        // The first page, or the first dialog without the banner flag, settles the answer. A
        // banner dialog over SettingScreen, a Full page, gives false.
        if (!row.isBannerAdON || !row.isSmallScreen) {
            return row.isBannerAdON;
        }
    }
    // Reached when the stack holds nothing but dialogs that allow the banner, or no live screen at
    // all.
    return true;
}

void ScreensManager::updateAds(bool show) {
    auto* ads = AdsManager::find();
    if (!ads) {
        return;
    }
    if (show && sceneHasBanner()) {
        ads->showBanner();
    } else {
        ads->hideBanner();
    }
}

// ---- The back key

void ScreensManager::onBackKey() {
    if (isScreenLocked) {
        return;
    }
    if (stackCount() == 0) {
        backHandler_();
    } else {
        PopActiveScreen();
    }
}

void ScreensManager::PopActiveScreen() {
    // Without this, the top entry could be a dead reference and the back key would be lost on it.
    dropDestroyedScreens();
    if (!screenStack_.empty()) {
        // The screen itself decides what the key does; nothing is popped here. The lambda holds
        // its own copy of the reference, since the handler may change the stack.
        guarded("the back key", [top = screenStack_.back()] { top->OnBtnBack(); });
    }
}

// ---- What lies over the screens

bool ScreensManager::isGameBlocked() {
    return prefs().getInt(BlockedKey, Status::NO) > 0;
}

void ScreensManager::showGameBlockScreen() {
    // Stored before the overlay is made, so that onCreate puts the block up again in every later
    // scene and after a restart.
    prefs().setInt(BlockedKey, Status::YES);
    if (!blockingObj_) {
        updateAds(false);
        blockingObj_ = engine().canvas().addChild("BlockingScreen").stretch();
        blockingObj_->add<BlockingScreen>().showBlockScreen();
    }
}

void ScreensManager::showInGameNoti(const std::string& msg) {
    if (inGameNoti_) {
        return;
    }
    inGameNoti_ = engine().canvas().addChild("InGameNotification");
    inGameNoti_->add<Notification2>().show(msg, InGameNotiTime);
}

void ScreensManager::hideInGameNoti() {
    if (Node* banner = inGameNoti_.get()) {
        cancelTweens(*banner);
        // inGameNoti_ stays set until the node is destroyed, so a message sent during this 0.6 s
        // slide is dropped by showInGameNoti.
        tween(*banner).moveYTo(InGameNotiHiddenY, InGameNotiTime).onComplete([banner] { banner->destroy(); });
    }
}

// ---- Shorthands

void pushScreen(ScreenType type, std::any data) {
    ScreensManager::instance().pushScreen(type, std::move(data));
}

void popScreen(ScreenType type) {
    // Closing without a manager in the scene is a quiet no-op, and isScreenOpen likewise answers
    // false, while pushScreen needs a manager to be there.
    if (auto* manager = ScreensManager::find()) {
        manager->popScreen(type);
    }
}

bool isScreenOpen(ScreenType type) {
    const auto* manager = ScreensManager::find();
    return manager && manager->isOpen(type);
}

}  // namespace pellow
