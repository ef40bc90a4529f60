#pragma once

#include <map>

#include "base/Callback.h"
#include "base/Instance.h"
#include "ui/shell/Screen.h"

namespace pellow {

/// Owns a scene's stack of open screens: it opens and closes them, routes the back key, and shows the advertising
/// banner as the top screen wants it. Every scene has one.
///
/// The screens are children of its node. A scene may put a node of its own among them, as Home does with its tab bar.
class ScreensManager : public Component, public Instance<ScreensManager> {
public:
    /// Opens a screen with its init record. Does nothing if that type is open already.
    void pushScreen(ScreenType type, std::any data = {});
    /// Closes a screen wherever it is in the stack. Does nothing if it is not open.
    void popScreen(ScreenType type);
    /// Gives the top screen the back key.
    void PopActiveScreen();

    int stackCount() const { return static_cast<int>(openScreens().size()); }
    /// Bottom first.
    std::vector<ScreenType> openScreens() const;
    bool isOpen(ScreenType type) const;
    /// The screen of this type, open or not; null if the scene has not made it.
    IScreen* screen(ScreenType type) const;
    /// Makes a screen ahead of its first opening, aside and closed.
    IScreen* preload(ScreenType type);

    /// What the back key does while no screen is open.
    void setBackHandler(Callback<> handler) { backHandler_ = std::move(handler); }

    /// Supplies a screen that no feature has added; one that is known stays as it is.
    void registerScreen(ScreenType type, std::function<std::unique_ptr<IScreen>()> factory, bool destroyOnPop);
    /// Shows the top screen and those that dialogs leave in view, moves the rest aside, and sets the banner.
    void updateScreensPosition();
    /// Whether the screens on top ask for the banner: the top one, and every dialog down to the page beneath.
    bool wantsBanner() const;
    /// Splash and Home never show the banner.
    void updateAds(bool show);
    void setupAds() { updateAds(true); }
    /// Ends the game for good, after the account was deleted.
    void showGameBlockScreen();
    /// Whether an earlier `showGameBlockScreen` holds.
    static bool isGameBlocked();

    /// A short message over everything. There is one at a time: the next needs `hideInGameNoti` first.
    void showInGameNoti(const std::string& msg);
    void hideInGameNoti();
    /// Logs the open screens from the top down.
    void showStackContents() const;

    /// While set, nothing opens or closes and the back key is ignored.
    bool isScreenLocked = false;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void lateUpdate() override;
    void onResize() override;
    void onDisable() override;

    void readResolution();
    void fitToDevice(IScreen& screen) const;
    void push(IScreen& screen);
    void pop(IScreen& screen);
    void placeScreens();
    void dropDestroyedScreens();
    void onBackKey();

    std::vector<Weak<IScreen>> screenStack_;
    std::map<ScreenType, Weak<IScreen>> screenObjectDict_;
    /// Those whose entrance has begun and not yet ended.
    std::vector<Weak<IScreen>> entering_;
    Callback<> backHandler_;
    /// The layout of tall phones, on which the game draws behind the status bar.
    bool isSetScreenSize_ = false;
    Weak<Node> inGameNoti_;
    Weak<Node> blockingObj_;
};

/// Shorthands for the current scene's manager.
void pushScreen(ScreenType type, std::any data = {});
void popScreen(ScreenType type);
bool isScreenOpen(ScreenType type);

}  // namespace pellow
