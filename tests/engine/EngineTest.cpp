/*
 * Tests the scene engine and its widgets without a real window or real time. Each test builds
 * nodes under the canvas, drives frames, pointer and keyboard through the fixture, and then
 * compares positions or the text in calls_, to which components and callbacks append as they are
 * called. The order of the words in that text is thus the order of the calls. Time passes only
 * when the virtual clock is advanced, so a test has to run frames before routines, tweens, layouts
 * and removed nodes show their effect. Pointer and keyboard input takes effect at once.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Singleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Pager.h"
#include "engine/widgets/PickerWheel.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"

namespace pellow {
namespace {

// Holds one engine and the clock, log and graphics around it. Members are destroyed in reverse
// order, so the engine goes first. Its components may still write to calls_ while they are
// destroyed, which is why the text is declared before the engine.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { log_.setEcho(false); }

    void run(Seconds length) {
        // Rounds to whole frames at 60 a second: 0.1 s is 6 frames and 1.0 / 60 is exactly one.
        // Plain truncation could lose a frame to a rounding error.
        for (int left = static_cast<int>(std::lround(length.count() * 60)); left > 0; --left) {
            clock_.advance(Seconds(1.0 / 60));
            engine_.frame();
        }
    }

    /// Runs frames as a window does while it draws nothing: each a millisecond after the frame before said that the
    /// next is due, at the usual pace at the soonest and a quarter of a second apart at the latest. Answers how many
    /// ran.
    int rest(Seconds length) {
        const std::int64_t before = engine_.frameCount();
        // The microsecond taken off the end keeps rounding errors from adding one more frame. With
        // nothing due, each step is 0.25 s, so a rest of 1 s takes 4 frames.
        for (const Seconds end = clock_.monotonic() + length - Seconds(1e-6); clock_.monotonic() < end;) {
            const Seconds due = engine_.nextFrameDue() - clock_.monotonic() + 1ms;
            clock_.advance(std::clamp<Seconds>(due, Seconds(1.0 / 60), 0.25s));
            engine_.frame();
        }
        return static_cast<int>(engine_.frameCount() - before);
    }

    Vec2 pixel(Vec2 world) const { return engine_.viewport().toPixel(world); }

    // Presses and releases with no frame between. The position is given in the world and turned
    // into pixels, as the pointer expects.
    void tap(Vec2 world) {
        engine_.pointer().press(pixel(world));
        engine_.pointer().release();
    }

    // Moves in equal steps and runs one frame after each, so more frames make a slower finger.
    // From 0 to -120 in 3 frames stops at -40, -80 and -120. The release follows the last frame
    // directly, which leaves a flick its speed.
    void drag(Vec2 from, Vec2 to, int frames) {
        engine_.pointer().press(pixel(from));
        for (int i = 1; i <= frames; ++i) {
            engine_.pointer().move(pixel(lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))));
            run(Seconds(1.0 / 60));
        }
        engine_.pointer().release();
    }

    Node& canvas() { return engine_.canvas(); }

    std::string calls_;
    Log log_;
    VirtualClock clock_;
    Graphics graphics_;
    Engine engine_;
};

/// Writes the calls it gets into a text.
class Witness : public Component {
public:
    // Keeps a reference, so the text must outlive the component.
    explicit Witness(std::string& calls) : calls_(calls) {}

    // Waits after the last number too, so count(2) takes 0.4 s before whoever awaits it goes on.
    Routine count(int times) {
        for (int i = 0; i < times; ++i) {
            calls_ += std::to_string(i);
            co_await wait(0.2s);
        }
    }

    Routine countThenLeave() {
        co_await count(2);
        // The node is only marked here and the routine runs on. The next count therefore still
        // writes its 0 and ends when it waits.
        node().destroy();
        co_await count(9);
    }

    Routine fail() {
        // Waits for a frame first, so that the exception is thrown when the engine resumes the
        // routine and not inside the call that starts it.
        co_await nextFrame();
        throw std::runtime_error("broken");
    }

    Routine awaitFailure() {
        // The exception passes through the await into this routine, so the line below is not
        // reached.
        co_await fail();
        calls_ += "unreachable";
    }

private:
    void onCreate() override { calls_ += "create "; }
    void onEnable() override { calls_ += "enable "; }
    void onStart() override { calls_ += "start "; }
    void onDisable() override { calls_ += "disable "; }
    void onDestroy() override { calls_ += "destroy "; }

    std::string& calls_;
};

TEST_F(EngineTest, TheOldSceneIsGoneBeforeTheNewOneIsBuiltAtTheEndOfTheFrame) {
    engine_.addScene(1, "Home", [this](Node& scene) { scene.spawn<Witness>("Witness", calls_); });
    const Weak<Node> kept = engine_.persistent().addChild();
    // Loading is only requested here, so nothing has been called until a frame ends. The second
    // load asks for the same scene by its number, and the old Witness must be disabled and
    // destroyed before the new one is created. The node under persistent() belongs to no scene and
    // stays.
    engine_.loadScene("Home");
    EXPECT_EQ(calls_, "");
    run(0.1s);
    engine_.loadScene(1);
    run(0.1s);
    EXPECT_EQ(calls_, "create enable start disable destroy create enable start ");
    EXPECT_TRUE(kept);
}

TEST_F(EngineTest, ARoutineThatDestroysItsOwnNodeEndsAtItsNextWait) {
    auto& witness = canvas().spawn<Witness>("Witness", calls_);
    run(0.1s);
    calls_.clear();
    const RoutineHandle routine = witness.start(witness.countThenLeave());
    run(2s);
    // The first 0 and 1 come from count(2). The second 0 is written after destroy(), and the
    // removal at the end of that frame brings the last two words.
    EXPECT_EQ(calls_, "010disable destroy ");
    EXPECT_FALSE(routine.running());
}

// The tween destroys the parent when it is just past half, at about 0.5 s. That is before the
// child's timer at 0.6 s and the tween's own end at 1 s, so neither may write. The signal outlives
// the child and finds no listener when it is emitted.
TEST_F(EngineTest, TweensTimersAndListenersGoWithTheirNode) {
    Signal<> signal;
    Node& node = canvas().addChild();
    Node& child = node.addChild();
    signal.connect(child, [&] { calls_ += "listener"; });
    after(child, 0.6s, [&] { calls_ += "timer"; });
    tween(child).moveTo({100, 0}, 1s).onComplete([&] { calls_ += "tween"; }).onUpdate([&](float share) {
        if (share > 0.5F) {
            node.destroy();
        }
    });
    run(2s);
    signal.emit();
    EXPECT_EQ(calls_, "");
}

TEST_F(EngineTest, ANodeDestroyedByALateListenerIsGoneBeforeTheFrameIsDrawn) {
    const Weak<Node> row = canvas().addChild();
    // This signal comes late in the frame, yet a single frame must be enough for the node to go,
    // which the weak reference shows by turning empty.
    engine_.onFrameEnd.connect(*row, [&] { row->destroy(); });
    engine_.frame();
    EXPECT_FALSE(row);
}

TEST_F(EngineTest, HidingANodeEndsItsRoutinesAndCancellingTweensSparesTimers) {
    auto& witness = canvas().spawn<Witness>("Witness", calls_);
    witness.start(witness.count(9));
    witness.after(1s, [&] { calls_ += "timer"; });
    tween(witness).delayedCall(1s, [&] { calls_ += "tween"; });
    witness.node().setActive(false);
    cancelAllTweens();
    run(2s);
    // The 0 appears before any frame, since start() runs a routine up to its first wait. "start"
    // is missing because the node is hidden before its first frame. The routine ends with the
    // hiding and the delayed call with the cancelling, which leaves only the timer.
    EXPECT_EQ(calls_, "create enable 0disable timer");
}

TEST_F(EngineTest, AnExceptionEndsOnlyItsOwnRoutine) {
    auto& witness = canvas().spawn<Witness>("Witness", calls_);
    run(0.1s);
    calls_.clear();
    witness.start(witness.awaitFailure());
    witness.start(witness.count(3));
    run(1s);
    EXPECT_EQ(calls_, "012");
    // The exception crosses two routines, fail and awaitFailure, but is counted once. The other
    // routine on the same component counts to its end.
    EXPECT_EQ(log_.escapedExceptions(), 1);
}

TEST_F(EngineTest, ATweenStartsFromWhereTheNodeIsAfterItsDelayAndAYoyoComesBack) {
    Node& node = canvas().addChild();
    tween(node).moveXTo(300, 1s).delay(1s).yoyo(1);
    // Set during the delay, so the tween must take 100 and not 0 as its start. It runs from 1 s to
    // 2 s and is halfway, at 200, after 1.5 s. The one way back ends at 3 s, exactly on 100.
    node.setX(100);
    run(1.5s);
    EXPECT_NEAR(node.position().x, 200, 0.1);
    run(1.5s);
    EXPECT_EQ(node.position().x, 100);
    EXPECT_FALSE(isTweening(node));
}

/// Writes every call of the window and of the frame into a text.
class Listener : public Component {
public:
    explicit Listener(std::string& calls) : calls_(calls) {}

private:
    void onStart() override { calls_ += "start "; }
    void update() override { calls_ += "update "; }
    void lateUpdate() override { calls_ += "late "; }
    void onResize() override { calls_ += "resize "; }
    void onPause(bool paused) override { calls_ += paused ? "pause " : "resume "; }
    void onFocus(bool focused) override { calls_ += focused ? "focus " : "blur "; }
    void onQuit() override { calls_ += "quit "; }

    std::string& calls_;
};

TEST_F(EngineTest, ComponentsHearOfFramesTheWindowAndTheQuit) {
    canvas().spawn<Listener>("Listener", calls_);
    engine_.frame();
    engine_.setFocused(false);
    // Repeats the state that is already set and must not be reported again. The same goes for the
    // second resize below.
    engine_.setFocused(false);
    engine_.setPaused(true);
    engine_.setPaused(false);
    engine_.resize({540, 960});
    engine_.resize({540, 960});
    engine_.shutDown();
    EXPECT_EQ(calls_, "start update late blur pause resume resize quit ");
}

TEST_F(EngineTest, GameTimeCanStopWhileRealTimeAndAwaitedRoutinesGoOn) {
    auto& witness = canvas().spawn<Witness>("Witness", calls_);
    run(0.1s);
    calls_.clear();
    const auto note = [this](std::string text) { calls_ += text; };
    // The routines are static functions that take the callback by value. A coroutine keeps copies
    // of its parameters for as long as it lives, whereas the captures of a lambda would live only
    // as long as the lambda object.
    struct Steps {
        static Routine real(std::function<void(std::string)> note) {
            co_await waitRealtime(1s);
            note("real ");
        }
        static Routine game(std::function<void(std::string)> note) {
            co_await wait(1s);
            note("game ");
        }
        static Routine both(std::function<void(std::string)> note) {
            co_await real(note);
            co_await game(note);
            note("both ");
        }
    };
    witness.start(Steps::both(note));
    const RoutineHandle game = witness.start(Steps::game(note));
    // Game time stands still from here, so of the two kinds of wait only the one on real time
    // ends.
    engine_.setTimeScale(0);
    run(2s);
    EXPECT_EQ(calls_, "real ");
    engine_.setTimeScale(1);
    run(1.1s);
    // The awaited game() began while game time stood still, at the same game time as the one
    // started alone. Both are therefore due in the same frame, and the routine started first also
    // resumes first.
    EXPECT_EQ(calls_, "real game both game ");
    EXPECT_FALSE(game.running());

    calls_.clear();
    const RoutineHandle first = witness.start(witness.count(9));
    const RoutineHandle second = witness.start(witness.count(9));
    first.stop();
    run(0.3s);
    witness.stopRoutines();
    run(1s);
    // Both routines write their 0 as they start. The first is stopped at once, the second gets as
    // far as 1 after 0.2 s, and stopRoutines() ends it before its 2.
    EXPECT_EQ(calls_, "001");
    EXPECT_FALSE(second.running());
}

/// Updates every frame, and needs frames only while it is busy.
class Poller : public Component {
public:
    void setBusy(bool busy) { setNeedsFrames(busy); }

    int updates = 0;

private:
    void update() override { ++updates; }
};

TEST_F(EngineTest, AtRestFramesComeOnlyWhenSomethingWaitsForOneAndNothingComesLate) {
    auto& witness = canvas().spawn<Witness>("Witness", calls_);
    auto& poller = canvas().spawn<Poller>("Poller");
    // Must be set, or the poller would ask for every frame and there would be no rest to measure.
    poller.setBusy(false);
    run(0.1s);
    // Nothing waits: four frames a second, in which what follows other work still looks.
    const int updates = poller.updates;
    EXPECT_EQ(rest(1s), 4);
    EXPECT_EQ(poller.updates, updates + 4);

    // Timers and waits on game time, also slowed, and on the real clock, and a time that a part asks for, each come in
    // the first frame at or after their time.
    engine_.setTimeScale(0.5);
    const Seconds start = clock_.monotonic();
    std::map<std::string, Seconds> came;
    const auto note = [&](std::string what) { came[what] = clock_.monotonic() - start; };
    struct Steps {
        static Routine real(std::function<void(std::string)> note) {
            co_await waitRealtime(0.45s);
            note("real");
            co_await wait(0.2s);
            note("game");
        }
    };
    witness.after(0.3s, [&] { note("timer"); });
    witness.start(Steps::real(note));
    // Being local, this owner goes before the engine does, and with it the listener that refers to
    // the locals of this test.
    const Owner asking;
    bool asked = false;
    engine_.onFrame.connect(asking, [&] {
        if (clock_.monotonic() - start >= 0.7s && !asked) {
            asked = true;
            note("asked");
        }
        // The wish is made anew in each frame until its time has come.
        if (!asked) {
            engine_.wakeBy(start + 0.7s);
        }
    });
    // At half speed the timer's 0.3 s take 0.6 s. The routine wakes at 0.45 s of real time, and
    // its 0.2 s of game time take 0.4 s more, which makes 0.85 s. Nine frames leave room for these
    // moments and the idle ones between, where the usual pace would take 90.
    EXPECT_LE(rest(1.5s), 9);
    const std::map<std::string, double> due{{"timer", 0.6}, {"real", 0.45}, {"game", 0.85}, {"asked", 0.7}};
    for (const auto& [what, time] : due) {
        // Checked first, because came[what] would add a missing entry with time 0. The margin of
        // 0.002 s covers the millisecond that rest() adds to each due time.
        ASSERT_TRUE(came.contains(what)) << what;
        EXPECT_GE(came[what].count(), time) << what;
        EXPECT_LE(came[what].count(), time + 0.002) << what;
    }
    engine_.setTimeScale(1);

    // What runs every frame keeps the usual pace while it runs, and an ambient loop alone asks for ten frames a second.
    // Each change is made in a frame, as input brings one at the usual pace.
    poller.setBusy(true);
    run(Seconds(1.0 / 60));
    EXPECT_NEAR(rest(0.5s), 30, 1);
    poller.setBusy(false);
    const Tween moving = tween(witness.node()).moveXTo(100, 0.5s);
    run(Seconds(1.0 / 60));
    // The tween takes 0.5 s, one frame of which has already passed, so it ends within this rest.
    EXPECT_NEAR(rest(0.5s), 30, 1);
    EXPECT_FALSE(moving.running());
    const Tween pulse = tween(witness.node()).scaleTo(1.1F, 0.5s).yoyo().ambient();
    run(Seconds(1.0 / 60));
    EXPECT_NEAR(rest(1s), 10, 1);
    pulse.cancel();
    run(Seconds(1.0 / 60));
    EXPECT_NEAR(rest(1s), 4, 1);
}

TEST_F(EngineTest, WhileFramesWaitForAnAmbientLoopWhatIsDueIsToldApart) {
    // A window draws an ambient loop at its own pace, and must not hold back a timer, or a part that looks each frame
    // for work on another thread, until then.
    auto& witness = canvas().spawn<Witness>("Witness", calls_);
    auto& poller = canvas().spawn<Poller>("Poller");
    poller.setBusy(true);
    const Tween pulse = tween(witness.node()).scaleTo(1.1F, 0.5s).yoyo().ambient();
    run(Seconds(1.0 / 60));
    // The busy poller wants a frame immediately, while no timer is waiting. The second value must
    // show neither the poller nor the ambient loop.
    EXPECT_EQ(engine_.nextFrameDue(), clock_.monotonic());
    EXPECT_EQ(engine_.nextTimeDue(), Seconds::max());

    witness.after(0.04s, [] {});
    run(Seconds(1.0 / 60));
    // One frame has passed since the timer was set, so about 0.023 s of its 0.04 s remain.
    EXPECT_NEAR((engine_.nextTimeDue() - clock_.monotonic()).count(), 0.04 - 1.0 / 60, 1e-4);
    engine_.wakeBy(clock_.monotonic());
    run(Seconds(1.0 / 60));
    // The timer still has about 0.007 s to go, so it is the time given to wakeBy() that is due
    // here.
    EXPECT_LE(engine_.nextTimeDue(), clock_.monotonic());
    EXPECT_TRUE(pulse.running());
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithItsOwnShape) {
    const auto peak = [](Easing easing) {
        float highest = 0;
        for (int i = 0; i <= 1000; ++i) {
            highest = std::max(highest, easing(static_cast<float>(i) / 1000));
        }
        return highest;
    };
    // Walks the enumeration by number, which needs the values to have no holes and InOutElastic to
    // be the last. Inputs outside 0 to 1 must be held at the ends.
    for (int curve = 0; curve <= static_cast<int>(Ease::InOutElastic); ++curve) {
        const Easing easing{static_cast<Ease>(curve)};
        EXPECT_EQ(easing(0), 0) << curve;
        EXPECT_EQ(easing(1), 1) << curve;
        EXPECT_EQ(easing(-1), 0) << curve;
        EXPECT_EQ(easing(2), 1) << curve;
        // From InSine on, the curves come in threes: in, out, in-out. A remainder of 2 picks the
        // in-out ones, which must be symmetric about their middle. For a curve before InSine the
        // remainder is not positive, so it is passed over.
        if ((curve - static_cast<int>(Ease::InSine)) % 3 == 2) {
            EXPECT_NEAR(easing(0.5f), 0.5f, 1e-3) << curve;
            EXPECT_NEAR(easing(0.25f), 1 - easing(0.75f), 1e-3) << curve;
        }
    }
    // Worked values: 0.5 squared is 0.25, the out curve mirrors that to 0.75, and 0.5 cubed is
    // 0.125. The exponential curve gives 2 to the power of 10 * (0.5 - 1), which is 1 / 32. The
    // bounce first touches its target at 1 / 2.75.
    EXPECT_FLOAT_EQ(Easing{Ease::InQuad}(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easing{Ease::OutQuad}(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing{Ease::InCubic}(0.5f), 0.125f);
    EXPECT_NEAR(Easing{Ease::InExpo}(0.5f), 1.0f / 32, 1e-6);
    EXPECT_NEAR(Easing{Ease::OutBounce}(1 / 2.75f), 1, 1e-5);
    EXPECT_LE(peak({Ease::OutBounce}), 1);
    EXPECT_LT(Easing{Ease::InBack}(0.3f), 0);
    // The back curve overshoots its target by a tenth, and a larger second argument makes it
    // overshoot further.
    EXPECT_NEAR(peak({Ease::OutBack}), 1.1f, 0.01f);
    EXPECT_GT(peak({Ease::OutBack, 2}), peak({Ease::OutBack}) + 0.05f);
    EXPECT_GT(peak({Ease::OutElastic}), 1.2f);
    EXPECT_LT(peak({Ease::OutElastic, 0.5f}), peak({Ease::OutElastic}));
    // A longer period swings fewer times, so the curve first comes up to the target later.
    const auto firstArrival = [](Easing easing) {
        int step = 0;
        // Ends at step 1000 at the latest, since each curve was found to be exactly 1 there.
        while (easing(static_cast<float>(step) / 1000) < 1) {
            ++step;
        }
        return step;
    };
    EXPECT_GT(firstArrival({Ease::OutElastic, 1, 0.6f}), firstArrival({Ease::OutElastic, 1, 0.3f}));
}

TEST_F(EngineTest, EachKindOfTweenEndsOnItsTargetAndTellsItsSteps) {
    Node& node = canvas().addChild();
    Color shade = Color::Black;
    float value = 0;
    // The path is 400 long and is travelled at an even speed over its length. After 0.75 s the
    // node has come 300, which is the corner.
    tween(node).moveAlong({{0, 0}, {300, 0}, {300, 100}}, 1s);
    tween(node).scaleTo(2, 1s);
    tween(node).rotateTo(90, 1s);
    tween(node).fadeTo(0.25f, 1s);
    tween(node).color(Color::Black, Color::White, 1s, [&](Color color) { shade = color; });
    // Starts after 0.5 s and runs twice for 1 s each, so it is at 7.5 after 1.25 s and ends at 2.5
    // s. Two rounds still give one start and one end.
    tween(node)
        .value(0, 10, 1s, [&](float step) { value = step; })
        .delay(0.5s)
        .loop(2)
        .onStart([&] { calls_ += "start "; })
        .onComplete([&] { calls_ += "end "; });
    run(0.75s);
    EXPECT_NEAR(node.position().x, 300, 2);
    EXPECT_NEAR(node.position().y, 0, 2);
    run(0.5s);
    EXPECT_EQ(node.position(), Vec2(300, 100));
    EXPECT_EQ(node.scale(), Vec2(2, 2));
    EXPECT_EQ(node.rotation(), 90);
    EXPECT_EQ(node.alpha(), 0.25f);
    EXPECT_EQ(shade, Color::White);
    EXPECT_NEAR(value, 7.5f, 0.2f);
    run(1.3s);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(calls_, "start end ");

    // A punch swings away from the present value and returns to it. Left alone, the scale is back
    // at 2 in the end. The cancelled one leaves the node where it was at that moment, still
    // displaced from 300.
    tween(node).punchScale(0.5f, 1s);
    const Tween punch = tween(node).punchPosition({50, 0}, 1s);
    run(0.1s);
    EXPECT_GT(node.scale().x, 2.2f);
    EXPECT_GT(node.position().x, 320);
    punch.cancel();
    run(1s);
    EXPECT_EQ(node.scale(), Vec2(2, 2));
    EXPECT_GT(node.position().x, 320);
}

TEST_F(EngineTest, TweensAreCancelledByHandleByNodeAndAllTogether) {
    Node& first = canvas().addChild();
    Node& second = canvas().addChild();
    const Tween handle = tween(first).moveXTo(100, 1s).onComplete([&] { calls_ += "first "; });
    tween(first).moveYTo(100, 1s).onComplete([&] { calls_ += "firstY "; });
    tween(second).moveXTo(100, 1s).onComplete([&] { calls_ += "second "; });
    tween(canvas()).delayedCall(1s, [&] { calls_ += "call "; });
    run(0.5s);
    // A handle stops its own tween only, so the one along y on the same node still completes.
    // cancelTweens() below ends whatever runs on the second node and spares the delayed call on
    // the canvas.
    handle.cancel();
    EXPECT_FALSE(handle.running());
    EXPECT_NEAR(first.position().x, 50, 1);
    cancelTweens(second);
    run(1s);
    EXPECT_EQ(calls_, "firstY call ");
    tween(first).moveXTo(0, 1s).onComplete([&] { calls_ += "lost "; });
    tween(canvas()).delayedCall(1s, [&] { calls_ += "lost "; });
    cancelAllTweens();
    run(1.5s);
    EXPECT_EQ(calls_, "firstY call ");
    EXPECT_NEAR(first.position().x, 50, 1);
}

TEST_F(EngineTest, APressFollowsEveryMotionAndOnlyATravelledOneDragsOrSwipes) {
    // The pad takes drags, the key lies on its middle, and the neighbour covers x from 150 to 250.
    auto& pad = canvas().addChild().setSize({600, 600}).add<Touchable>().setDragAxis(Axis::Both);
    auto& key = pad.node().addChild().setSize({100, 100}).add<Button>([&] { calls_ += "click "; });
    auto& neighbour = pad.node().addChild().setSize({100, 100}).setX(200).add<Touchable>();
    std::vector<Vec2> moves;
    pad.onDrag.connect(pad, [&](const PointerEvent& event) { moves.push_back(event.position); });
    pad.onSwipe.connect(pad, [&](Swipe swipe) { calls_ += fmt::format("swipe{} ", static_cast<int>(swipe)); });
    key.onUp.connect(key, [&](const PointerEvent&) { calls_ += "up "; });
    neighbour.onEnter.connect(neighbour, [&](const PointerEvent&) { calls_ += "enter "; });
    neighbour.onUp.connect(neighbour, [&](const PointerEvent&) { calls_ += "lost "; });

    // Under the threshold a press stays a tap.
    engine_.pointer().press(pixel({}));
    engine_.pointer().move(pixel({2, 2}));
    engine_.pointer().release();
    EXPECT_EQ(calls_, "up click ");

    // Every motion of one frame arrives, and the press is given up for the drag.
    calls_.clear();
    engine_.pointer().press(pixel({}));
    // Ten motions arrive without a frame between them, and each must reach onDrag, the first
    // included. The key is let go without a click as the drag begins. The neighbour hears the
    // finger come in but not the release, as the press did not begin on it.
    for (float x = 20; x <= 200; x += 20) {
        engine_.pointer().move(pixel({x, 0}));
    }
    engine_.pointer().release();
    EXPECT_EQ(moves.size(), 10);
    EXPECT_EQ(calls_, "up enter swipe1 ");

    calls_.clear();
    // A drag of 120 counts as a swipe. The next one covers 30, which is enough to take the press
    // from the key but too short for a swipe.
    drag({0, 0}, {0, -120}, 3);
    drag({0, 0}, {0, 30}, 3);
    EXPECT_EQ(calls_, "up swipe3 up ");
}

TEST_F(EngineTest, NodesKeepTheirPlaceWhenMovedAndAreFoundByName) {
    Node& left = canvas().addChild("Left").setPosition({-200, 0}).setScale(2).setRotation(90);
    Node& right = canvas().addChild("Right").setPosition({200, 0});
    Node& dot = left.addChild("Dot").setPosition({10, 0});
    // The dot's offset of (10, 0) is doubled to 20 and turned by 90 degrees to point up, so it
    // lies at (0, 20) from its parent at (-200, 0).
    EXPECT_NEAR(dot.worldPosition().x, -200, 1e-3);
    EXPECT_NEAR(dot.worldPosition().y, 20, 1e-3);
    // With true the world position is kept, so the local one has to change. The dot is then no
    // longer found under its old parent.
    dot.setParent(right, true);
    EXPECT_NEAR(dot.worldPosition().x, -200, 1e-3);
    EXPECT_NEAR(dot.worldPosition().y, 20, 1e-3);
    EXPECT_EQ(canvas().find("Dot"), &dot);
    EXPECT_EQ(left.find("Dot"), nullptr);
    right.setSiblingIndex(0);
    EXPECT_EQ(left.siblingIndex(), 1);
    EXPECT_EQ(&canvas().child(0), &right);

    // The later sibling is in front and takes the tap.
    Node& back = canvas().addChild().setSize({100, 100});
    back.add<Button>([&] { calls_ += "back "; });
    Node& front = canvas().addChild().setSize({100, 100});
    front.add<Button>([&] { calls_ += "front "; });
    tap({});
    back.bringToFront();
    tap({});
    // Neither node may take the third tap: one is inactive and the other is scaled to nothing.
    front.setActive(false);
    back.setScale(0);
    tap({});
    EXPECT_EQ(calls_, "front back ");
}

TEST_F(EngineTest, AnchoredNodesFollowTheWindowWhichGetsBarsWhenItIsWide) {
    Node& corner =
        canvas().addChild().stretch(Insets::all(10)).addChild().place(Anchor::TopRight, {-20, -30}, {100, 50});
    // The canvas is 1080 by 1920 around its centre, so its top right corner is (540, 960). The
    // inset of 10 and the offset of (-20, -30) lead to (510, 920), and a size of 100 by 50 puts
    // the lower left corner at (410, 870).
    EXPECT_EQ(corner.worldRect(), (Rect{410, 870, 100, 50}));
    engine_.resize({540, 1200});
    // The taller window raises the top of the canvas to 1200, and 1200 - 10 - 30 is 1160. The
    // width in world units stays the same.
    EXPECT_EQ(corner.worldRect().max(), Vec2(510, 1160));
    engine_.resize({1920, 960});
    // The view gets no wider than three quarters of its height: 720 of 1920 pixels, with a bar of
    // 600 on each side.
    EXPECT_EQ(engine_.viewport().pixelRect(), (Rect{600, 0, 720, 960}));
}

TEST_F(EngineTest, AnAmbientTweenAndTheLayoutItCallsForAskOnlyForAnAmbientFrame) {
    Node& column = canvas().addChild().setWidth(400);
    column.add<Stack>(Axis::Vertical, StackStyle{.spacing = 10, .fill = true, .fit = true});
    Text& text = column.spawn<Text>("Text", "one").setWrap();
    text.node().add<FitText>(Axis::Vertical);
    Node& pulse = canvas().addChild();
    // Changing the text makes FitText resize it and the Stack lay out the column anew. All of that
    // must count as part of the ambient change that caused it.
    tween(pulse).scaleTo(1.1F, 1s).yoyo().ambient().onUpdate(
        [&text](float share) { text.setText(share > 0.5F ? "one two three four five six seven eight" : "one"); });
    run(0.1s);
    engine_.markDrawn();
    // Measured while the share is still near 0.1 and the text is one word. The 60 frames that
    // follow take the share past a half.
    const float shortest = column.height();
    float tallest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        run(Seconds(1.0 / 60));
        EXPECT_TRUE(engine_.onlyAmbientChanged()) << "frame " << frame;
        engine_.markDrawn();
        tallest = std::max(tallest, column.height());
    }
    EXPECT_GT(tallest, shortest) << "The column grew with its text";

    tween(column).moveXTo(100, 0.5s);
    run(Seconds(1.0 / 60));
    EXPECT_TRUE(engine_.needsRedraw());
    // The pulse is still running, but one ordinary tween is enough to make the frame an ordinary
    // one.
    EXPECT_FALSE(engine_.onlyAmbientChanged());
}

TEST_F(EngineTest, AColumnFollowsItsTextAndSkipsHiddenChildren) {
    Node& column = canvas().addChild().setWidth(400);
    column.add<Stack>(Axis::Vertical, StackStyle{.spacing = 10, .fill = true, .fit = true});
    Text& text = column.spawn<Text>("Text", "one").setWrap();
    text.node().add<FitText>(Axis::Vertical);
    column.addChild().setActive(false);
    Node& last = column.addChild();
    run(0.1s);
    const float oneLine = text.node().height();
    text.setText("one two three four five six seven eight");
    run(0.1s);
    EXPECT_GT(text.node().height(), oneLine * 1.5F);
    // The 110 are the spacing of 10 and the last child's height of 100. The hidden child adds
    // neither a height nor a second gap.
    EXPECT_EQ(column.height(), text.node().height() + 110);
    EXPECT_FLOAT_EQ(last.worldRect().y, column.worldRect().y);
}

TEST_F(EngineTest, ARowSharesWhatIsLeftByWeightAndAGridFillsRowsFromTheTop) {
    Node& row = canvas().addChild().setSize({1000, 100});
    row.add<Stack>(Axis::Horizontal, StackStyle{.spacing = 10, .fill = true});
    const Node& fixed = row.addChild().setWidth(100);
    Node& narrow = row.addChild();
    narrow.add<Flexible>(1.0F);
    Node& wide = row.addChild();
    wide.add<Flexible>(3.0F);
    run(0.1s);
    EXPECT_EQ(fixed.worldRect(), (Rect{-500, -50, 100, 100}));
    // Of 1000, the fixed child takes 100 and the two gaps 20. The remaining 880 are shared 1 to 3,
    // as 220 and 660.
    EXPECT_EQ(narrow.worldRect(), (Rect{-390, -50, 220, 100}));
    EXPECT_EQ(wide.worldRect(), (Rect{-160, -50, 660, 100}));

    Node& grid = canvas().addChild().setWidth(640);
    // A cell width of 0 lets the grid work it out: 640 less two gaps of 20, divided by 3, is 200.
    // Five children fill two rows, so the height is 2 * 100 + 10.
    grid.add<GridLayout>(3, Vec2{0, 100}, Vec2{20, 10});
    for (int i = 0; i < 5; ++i) {
        grid.addChild();
    }
    grid.addChild().setActive(false);
    run(0.1s);
    EXPECT_EQ(grid.height(), 210);
    EXPECT_EQ(grid.child(0).worldRect(), (Rect{-320, 5, 200, 100}));
    EXPECT_EQ(grid.child(4).worldRect(), (Rect{-100, -105, 200, 100}));
}

TEST_F(EngineTest, ATapReachesOnlyTheFrontmostNodeAndMustEndOnIt) {
    canvas().spawn<Button>("Button", [&] { calls_ += "click "; });
    // Added after the button and therefore in front of it. It swallows the first tap though
    // nothing listens to it.
    Node& shield = canvas().spawn<Touchable>("Shield").node();
    tap({});
    shield.setTouchable(false);
    // Begins on the button, which the shield no longer covers, but ends beside it and so is no
    // click.
    drag({}, {300, 0}, 3);
    EXPECT_EQ(calls_, "");
    tap({});
    EXPECT_EQ(calls_, "click ");
}

TEST_F(EngineTest, ALongListHoldsFewRowsAndAFlickCoastsWithoutTapping) {
    auto& list = canvas().addChild().setSize({800, 1000}).add<RecyclingList>();
    // Called once for each row node that is built, with 100 as the row height. The function it
    // returns is called again whenever the node is given another index, and has to replace
    // whatever the row showed before.
    list.setRows(100, [&](Node& row) {
        auto& button = row.add<Button>();
        return [&](int index) { button.setAction([&, index] { calls_ += std::to_string(index); }); };
    });
    list.setCount(5000);
    drag({0, -200}, {0, 200}, 6);
    run(5s);
    // The finger itself moved the list by no more than 400, so the rest is coasting. The button
    // under the finger must not have fired.
    EXPECT_GT(list.scroll(), 1000);
    list.scrollToRow(4400);
    tap({});
    EXPECT_EQ(calls_, "4400");
    // Ten rows fill the height of 1000, which leaves at most two to spare for 5000 entries.
    EXPECT_LE(list.content().childCount(), 12);
}

TEST_F(EngineTest, APagerAndAWheelComeToRestOnAnItem) {
    auto& pager = canvas().addChild().setSize({800, 400}).setY(500).add<Pager>();
    const Node& second = pager.addPage(1);
    auto& wheel = canvas().addChild("Wheel").setSize({300, 500}).add<PickerWheel>(100.0F, 50.0F);
    wheel.setItems({"3", "4", "5", "6"});
    // A quick flick over 150 turns the page, although that is less than a fifth of its width. The
    // wheel is dragged slowly over 2 s, so its 180 settle on the nearest item, at 200, which is
    // index 2.
    drag({100, 500}, {-50, 500}, 4);
    drag({0, 0}, {0, 180}, 120);
    run(1s);
    EXPECT_EQ(pager.page(), 1);
    EXPECT_EQ(second.worldRect(), pager.node().worldRect());
    EXPECT_EQ(wheel.selected(), 2);
    EXPECT_EQ(wheel.scroll(), 200);
}

TEST_F(EngineTest, AFingerOnARowStopsACoastingList) {
    auto& list = canvas().addChild().setSize({800, 1000}).add<ScrollView>();
    list.content().setHeight(50000).spawn<Button>("Row").node().stretch();
    drag({0, -200}, {0, 200}, 6);
    run(0.1s);
    // The press lands on the row's button and not on the list itself, and is held while the list
    // is watched.
    engine_.pointer().press(pixel({}));
    const float caughtAt = list.scroll();
    run(0.5s);
    EXPECT_EQ(list.scroll(), caughtAt);
}

TEST_F(EngineTest, APagerIsNotLeftBetweenPagesWhenAllTweensAreCancelled) {
    auto& pager = canvas().addChild().setSize({800, 400}).add<Pager>();
    pager.setPageCount(3);
    pager.showPage(1, 1s);
    run(0.5s);
    cancelAllTweens();
    run(1s);
    // The pager must finish the way by itself: page 1 lies one page width, 800, from the start.
    EXPECT_EQ(pager.scroll(), 800);
}

TEST_F(EngineTest, AMaskedInputEditsWholeCharactersAndNeverShowsThem) {
    auto& input =
        canvas().addChild().setSize({600, 100}).add<TextInput>(TextInput::Style{}).setMasked(true).setMaxLength(3);
    input.onSubmit.connect(input, [&](const std::string& text) { calls_ = text; });
    tap({});
    // The limit counts characters and not bytes, so the first three fit and the x is dropped. Left
    // steps back over the whole emoji, and Backspace then removes the é, which takes two bytes.
    engine_.keyboard().type("aé😀x");
    engine_.keyboard().press(Key::Left);
    engine_.keyboard().press(Key::Backspace);
    engine_.keyboard().press(Key::Enter);
    EXPECT_EQ(calls_, "a😀");
    EXPECT_EQ(input.node().find("Text")->get<Text>()->text(), "••");
    EXPECT_FALSE(engine_.keyboard().typing());
}

TEST_F(EngineTest, AToggleFlipsWhenTappedButNotWhenSet) {
    auto& toggle = canvas().addChild().setSize({200, 100}).add<Toggle>();
    toggle.onChanged.connect(toggle, [&](bool on) { calls_ += on ? "on " : "off "; });
    tap({});
    // Changes the state without a report, so the next tap turns the toggle on again and "on"
    // appears twice in a row.
    toggle.setOn(false);
    tap({});
    tap({});
    EXPECT_EQ(calls_, "on on off ");
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(EngineTest, ADropDownOffersItsOptionsAndTheBackKeyClosesItFirst) {
    auto& choice = canvas()
                       .addChild()
                       .setSize({600, 100})
                       .add<DropDown>(std::vector<std::string>{"one", "two", "three"},
                                      DropDown::Style{Color::Black, Color::White, 10, 40});
    choice.onChanged.connect(choice, [&](int index) { calls_ += fmt::format("changed{} ", index); });
    engine_.keyboard().onBack.connect(choice, [&] { calls_ += "back "; });
    tap({});
    run(0.1s);
    // Lands on the third option of the opened list, below the box.
    tap({0, -325});
    run(0.1s);
    EXPECT_EQ(choice.selected(), 2);
    EXPECT_EQ(choice.node().find("Label")->get<Text>()->text(), "three");
    EXPECT_EQ(canvas().find("DropDown"), nullptr);

    tap({});
    run(0.1s);
    // The open list uses up the first press of the back key, so the listener hears only the
    // second. The frames between give the closed list time to leave the scene.
    engine_.keyboard().pressBack();
    run(0.1s);
    EXPECT_EQ(canvas().find("DropDown"), nullptr);
    engine_.keyboard().pressBack();
    run(0.1s);
    EXPECT_EQ(calls_, "changed2 back ");
    EXPECT_EQ(choice.selected(), 2);
}

TEST_F(EngineTest, APlaceholderShowsOnlyOverAnEmptyInputAndTheWheelScrolls) {
    auto& input = canvas().addChild().setSize({600, 100}).setY(500).add<TextInput>(TextInput::Style{});
    input.setPlaceholder("Your name");
    const Node& placeholder = *input.node().find("Placeholder");
    run(0.1s);
    EXPECT_TRUE(placeholder.active());
    tap({0, 500});
    engine_.keyboard().type("Ann");
    run(0.1s);
    EXPECT_FALSE(placeholder.active());
    EXPECT_EQ(input.text(), "Ann");
    // A tap beside the input ends typing, so the text that follows goes nowhere.
    tap({0, -500});
    engine_.keyboard().type("lost");
    EXPECT_EQ(input.text(), "Ann");

    auto& list = canvas().addChild().setSize({800, 600}).add<ScrollView>();
    list.content().setHeight(5000);
    engine_.pointer().wheel(pixel({}), -2);
    run(1s);
    EXPECT_GT(list.scroll(), 0);
    // Far more than the way back to the top, where the list must stop at exactly 0.
    engine_.pointer().wheel(pixel({}), 100);
    run(1s);
    EXPECT_EQ(list.scroll(), 0);
}

// Counts how often it is set up, so that a second Initialize() on the same object would be
// noticed.
struct Only : Singleton<Only> {
    static constexpr auto Name = "Only";
    void Initialize() override { ++initialised; }
    int initialised = 0;
};

TEST_F(EngineTest, ASingletonIsSetUpOnceAndOutlivesScenesAndRivals) {
    Only& first = Only::Instance();
    // A second object of the same type removes itself, which the weak reference shows later. The
    // first one does not belong to a scene and is still the same object after one is loaded.
    const Weak<Only> rival = canvas().spawn<Only>("Rival");
    engine_.addScene(1, "Home", [](Node&) {});
    engine_.loadScene(1);
    run(0.1s);
    EXPECT_EQ(&Only::Instance(), &first);
    EXPECT_EQ(first.initialised, 1);
    EXPECT_FALSE(rival);
}

TEST_F(EngineTest, APoolHandsOutTheOldestAndGrowsWhenEmpty) {
    // Without a way to build its objects there is no pool yet, and the answer is null. The call
    // below creates it with one object ready.
    EXPECT_EQ(ObjectPool<Text>::Instance(), nullptr);
    auto& pool =
        *ObjectPool<Text>::Instance([](Node& parent) -> Text& { return parent.spawn<Text>("Text"); }, 1, "Text");
    Text& first = pool.GetObject();
    // The pool is empty by now, so this object is newly built.
    Text& second = pool.GetObject();
    pool.ReturnObject(second);
    pool.ReturnObject(first);
    // The second object was returned first and has waited longest, so it comes out first. That
    // leaves one in the pool.
    EXPECT_EQ(&pool.GetObject(), &second);
    EXPECT_EQ(pool.availableCount(), 1);
}

}  // namespace
}  // namespace pellow
