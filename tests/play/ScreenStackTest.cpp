/*
 * Puts two plain pages and a dialog of its own into the registry, in the places of real screens,
 * and drives the screen stack with them. The probes write their Init, CleanUp and timer to the
 * fixture's `calls_`, and takeCalls() hands that list over and empties it, so a test can compare
 * the order of events. begin() comes first in a test, since the rows must be replaced before such
 * a screen is pushed. open() waits until a screen is at rest, whereas a bare pushScreen() leaves
 * it on its way in, which some tests need.
 */
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "play/ShellFixture.h"
#include "services/ads/AdsManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/LayoutHelpers.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Any types will do, since the tests put their own screens in their places.
constexpr ScreenType Lower = ScreenType::MyPacks;
constexpr ScreenType Upper = ScreenType::MyLevels;
constexpr ScreenType Dialog = ScreenType::SaveLevel;

/// A page or dialog that never stops moving, has a button named after its type, and notes what is done to it.
class Probe : public IScreen {
public:
    // The list belongs to the fixture, so what a probe has noted can still be read after the probe
    // is destroyed.
    Probe(std::vector<std::string>& calls, bool small) : calls_(calls), small_(small) {}

private:
    void build() override {
        Node& body = small_ ? kit::dialog(node(), name()).body : kit::page(node(), name()).body;
        tween(kit::button(body, name(), "Tap", kit::Green, [] {}).face()).fadeTo(0.9F, 1s).yoyo();
    }
    void Init(const std::any&) override {
        calls_.push_back("Init " + name());
        // The timer hangs on whileOpen(), so a `Timer` entry after a screen was closed within five
        // seconds would show that the timer outlived it.
        pellow::after(whileOpen(), 5s, [this] { calls_.push_back("Timer " + name()); });
    }
    void CleanUp() override { calls_.push_back("CleanUp " + name()); }
    std::string name() const { return std::string(screenName(type())); }

    std::vector<std::string>& calls_;
    bool small_;
};

class ScreenStack : public ShellTest {
protected:
    void begin(std::vector<std::string> settings = {}) {
        startOnStage(std::move(settings));
        probe(Lower);
        probe(Upper);
        // Among the three probes the dialog alone asks for the banner; the pages keep the row's
        // default.
        probe(Dialog, true).isBannerAdON = true;
    }

    // Replaces the whole row, so fields not named here return to their defaults, and hands the row
    // back for a test to set more.
    ScreenRegistryRow& probe(ScreenType type, bool small = false) {
        return ScreenRegistry::instance().row(type) = {
                   .type = type,
                   .obj = [this, small] { return std::make_unique<Probe>(calls_, small); },
                   .isSmallScreen = small};
    }

    static ScreensManager& manager() { return ScreensManager::instance(); }
    static Node& nodeOf(ScreenType type) { return manager().screen(type)->node(); }
};

TEST_F(ScreenStack, DialogsLeaveTheScreenBelowInViewAndFullScreensDoNot) {
    begin();
    open(Lower);
    open(Dialog);
    EXPECT_TRUE(game().shows("MyPacks"));
    EXPECT_FALSE(game().canTap("MyPacks"));

    open(Upper);
    EXPECT_FALSE(game().shows("MyPacks") || game().shows("SaveLevel"));

    // The dialog lies beneath a full screen here, so this takes a screen out of the middle of the
    // stack.
    popScreen(Dialog);
    EXPECT_THAT(game().screens(), ElementsAre("MyPacks", "MyLevels"));
    popScreen(Upper);
    // No frame has run since the pop: the page below is back in its place at once, though it can
    // be tapped only later.
    EXPECT_EQ(nodeOf(Lower).position(), Vec2{});
    game().wait(0.4s);
    EXPECT_TRUE(game().canTap("MyPacks"));
}

TEST_F(ScreenStack, AnnouncesEachOpeningAndClosingOnce) {
    begin();
    EventBusManager::subscribe(EvtType::AnyScreenOpened, *this, std::function<void()>(note("Opened")));
    EventBusManager::subscribe(EvtType::AnyScreenClosed, *this, std::function<void()>(note("Closed")));
    // The second push finds the screen open and the second pop finds it closed; neither may add a
    // call or an event.
    for (int twice = 0; twice < 2; ++twice) {
        pushScreen(Lower);
    }
    for (int twice = 0; twice < 2; ++twice) {
        popScreen(Lower);
    }
    // Longer than the probe's timer of five seconds, so that a timer left running would show up in
    // the list.
    game().wait(6s);
    EXPECT_THAT(takeCalls(), ElementsAre("Init MyPacks", "Opened", "Closed", "CleanUp MyPacks"));

    // Without a factory no screen can be made: the stack stays empty and the log names the screen.
    ScreenRegistry::instance().row(Upper).obj = nullptr;
    pushScreen(Upper);
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_THAT(log_, HasSubstr("MyLevels"));
}

TEST_F(ScreenStack, AStageTakesThePlaceOfTheLevelsCompletion) {
    begin();
    probe(ScreenType::NormalLevelCompletionScreen);
    probe(ScreenType::StageCompletion);
    open(ScreenType::NormalLevelCompletionScreen);
    open(ScreenType::StageCompletion);
    EXPECT_THAT(game().screens(), ElementsAre("StageCompletion"));
}

TEST_F(ScreenStack, TheBackKeyGoesToTheTopScreenThenToTheSceneAndNowhereWhileLocked) {
    begin();
    open(Lower);
    open(Dialog);
    manager().setBackHandler(note("Scene"));
    takeCalls();

    // The lock holds back the key, the push and the pop alike.
    manager().isScreenLocked = true;
    game().back();
    pushScreen(Upper);
    popScreen(Lower);
    EXPECT_THAT(game().screens(), ElementsAre("MyPacks", "SaveLevel"));

    manager().isScreenLocked = false;
    // Three presses meet two screens, so the third finds the stack empty and reaches the scene's
    // handler.
    play("back\nback\nback");
    EXPECT_THAT(takeCalls(), ElementsAre("CleanUp SaveLevel", "CleanUp MyPacks", "Scene"));
}

TEST_F(ScreenStack, AParkedScreenIsNeitherSeenNorDrawnAgainInAnyWindow) {
    begin();
    for (const Vec2 size : {Vec2{1080, 1440}, Vec2{1080, 1920}, Vec2{400, 900}}) {
        game().resize(size);
        open(Lower);
        pushScreen(Dialog);
        game().wait(0.1s);
        play("back\nback\nwait 8");
        EXPECT_FALSE(game().shows("Tap"));
        // A page 1080 wide that is centred on x = 1080 begins at 540, just where the canvas ends.
        EXPECT_GE(nodeOf(Lower).position().x, engine().canvas().width());
        // With the mark cleared, one frame tells whether something still asks to be drawn, as the
        // probe's endless tween would if it ran on out of sight.
        engine().markDrawn();
        game().frame();
        EXPECT_FALSE(engine().needsRedraw());
    }
}

TEST_F(ScreenStack, NoScreenIsStrandedWhenAllTweensAreCancelled) {
    begin();
    open(Upper);
    popScreen(Upper);
    pushScreen(Lower);
    pushScreen(Dialog);
    // Upper is still on its way out now and the other two on their way in, so none has reached its
    // end by itself.
    game().wait(0.05s);
    cancelAllTweens();
    game().frame();
    EXPECT_FALSE(game().shows("MyLevels"));
    EXPECT_EQ(nodeOf(Lower).position(), Vec2{});
    EXPECT_EQ(nodeOf(Dialog).scale(), (Vec2{1, 1}));
}

TEST_F(ScreenStack, AScreenThatIsDestroyedOnClosingComesBackFresh) {
    begin();
    probe(Lower).destroyIt = true;
    open(Lower);
    const Weak<IScreen> first = manager().screen(Lower);
    popScreen(Lower);
    pushScreen(Lower);
    // The old instance is told to close once more while a new one of its type is open, and this
    // must not close the new one.
    first->close();
    game().wait(1.2s);
    EXPECT_FALSE(first);
    EXPECT_TRUE(game().canTap("MyPacks"));
}

TEST_F(ScreenStack, TheBannerFollowsTheTopScreensAndADialogBringsItOnlyWhereThePageHasIt) {
    begin();
    const AdsManager& ads = AdsManager::instance();
    game().complete(50);
    game().wait(3s);
    open(Lower);
    EXPECT_TRUE(ads.isBnrHidden());
    open(ScreenType::InfoDialogSmall, InfoData{});
    EXPECT_TRUE(ads.isBnrHidden()) << "it would cover the bottom of the page";
    game().back();
    EXPECT_TRUE(ads.isBnrHidden());
    game().back();
    EXPECT_FALSE(ads.isBnrHidden());
    open(ScreenType::InfoDialogSmall, InfoData{});
    EXPECT_FALSE(ads.isBnrHidden());
    game().back();
    EXPECT_FALSE(ads.isBnrHidden());
}

TEST_F(ScreenStack, TallNewPhonesKeepFullScreensBelowTheStatusBar) {
    begin({"device.apiLevel=34"});
    game().resize({1080, 2400});
    open(Lower);
    // The canvas reaches up to 1200 and the page to 1125, which leaves 75 units free at the top.
    EXPECT_EQ(nodeOf(Lower).worldRect(), Rect::between({-540, -1200}, {540, 1125}));

    // A child of the shortened page, yet it has to cover those 75 units as well.
    Node& background = nodeOf(Lower).spawn<CanvasBackgroundFitter>("Background").node();
    game().frame();
    EXPECT_EQ(background.worldRect(), engine().canvas().worldRect());
}

TEST_F(ScreenStack, AHopShowsTheThemesBackgroundOnTheWay) {
    begin();
    open(Lower);
    uiGlobals().gameTheme.gameBackgroundColor = Color{1, 2, 3};
    takeCalls();
    engine().onSceneLoaded.connect(*this, [this] { calls_.push_back(engine().sceneName()); });
    hopToScene("Stage");
    game().wait(0.1s);
    EXPECT_THAT(takeCalls(), ElementsAre("Empty", "Stage"));
    EXPECT_EQ(engine().background(), (Color{1, 2, 3}));
    EXPECT_THAT(game().screens(), IsEmpty());
}

TEST_F(ScreenStack, ABlockedGameNeverLeavesTheSplashAgain) {
    begin();
    manager().showGameBlockScreen();
    game().restart();
    play("wait 20\nback");
    EXPECT_EQ(game().scene(), "Splash");
    // The button of the notice does not lead on into the game but ends it.
    tap("onBtnOk");
    game().until([this] { return !game().running(); }, "the game to quit");
}

}  // namespace
}  // namespace pellow::test
