#include "engine/draw/DrawList.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/Renderer.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Particles.h"
#include "play/PlayTest.h"

namespace pellow::test {
namespace {

constexpr Vec2 SmallWindow{360, 640};

/// Draws each frame as a window does, into a renderer that keeps the last one and draws only what changed, and holds
/// the frame it keeps against the same list drawn whole.
class KeptFrames : public Owner {
public:
    KeptFrames() {
        engine().onFrameEnd.connect(*this, [this] { draw(); });
    }

    void draw() {
        engine().layOut();
        if (!engine().needsRedraw()) {
            return;
        }
        counts.urgentFrames += engine().onlyAmbientChanged() ? 0 : 1;
        engine().markDrawn();
        Graphics& graphics = Graphics::instance();
        const DrawList& list = graphics.buildFrame();
        const double area = static_cast<double>(list.width) * list.height;
        double changed = list.allChanged ? area : 0;
        for (const Rect& part : list.changes) {
            changed += static_cast<double>(part.width) * part.height;
        }
        counts.redrawnShare += changed / area;
        counts.wholeFrames += list.allChanged ? 1 : 0;
        ++counts.frames;
        renderer_.present(list);
        const Bitmap kept = renderer_.keptFrame();
        const Bitmap whole = renderer_.render(list);
        if (kept.pixels != whole.pixels && counts.wrongFrames++ == 0) {
            for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
                if (kept.pixels[i] != whole.pixels[i]) {
                    counts.firstWrong = fmt::format("frame {} of the scene {}, first at ({}, {})", counts.frames,
                                                    engine().sceneName(), i % list.width, i / list.width);
                    break;
                }
            }
        }
        if (graphics.frameWasRough()) {
            const Engine::AmbientChanges sharpening(engine());
            engine().requestRedraw();
        }
    }

    /// Starts counting again.
    void forget() { counts = {}; }
    double averageShare() const { return counts.frames == 0 ? 0 : counts.redrawnShare / counts.frames; }
    Renderer& renderer() { return renderer_; }

    struct {
        int frames = 0;
        int wholeFrames = 0;
        int wrongFrames = 0;
        /// Those in which more changed than ambient loops, which a window draws at its full rate.
        int urgentFrames = 0;
        /// Of the window, summed over the frames.
        double redrawnShare = 0;
        std::string firstWrong;
    } counts;

private:
    Renderer renderer_;
};

class WindowFramesTest : public PlayTest {
protected:
    KeptFrames& watch() {
        game().resize(SmallWindow);
        game().frame();
        return frames_.emplace();
    }

    std::optional<KeptFrames> frames_;
};

TEST_F(WindowFramesTest, FramesDrawnInPartsMatchWholeOnesThroughAGame) {
    startOnHome(12);
    KeptFrames& frames = watch();
    play(R"(wait 4
tap onBtnFreePlayClick
wait 1.5)");
    openLevel(13);
    game().solve();
    play(R"(wait 3
back
wait 1.5
tap tabSettings
wait 1.5)");
    game().drag({180, 500}, {180, 200}, 0.5s);
    play("wait 1\nback\nwait 1.5");
    EXPECT_GT(frames.counts.frames, 300);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;
}

TEST_F(WindowFramesTest, ScrollingABrowserRedrawsWhatMoves) {
    startOnHome(700);
    KeptFrames& frames = watch();
    game().load("LevelsEnhancedScroller");
    game().wait(1.5s);
    game().drag({180, 500}, {180, 150}, 0.5s);
    game().wait(1s);
    game().drag({180, 150}, {180, 500}, 0.3s);
    game().wait(1s);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;
}

TEST_F(WindowFramesTest, HomeLeftAloneRedrawsASmallPartOfTheWindow) {
    startOnHome(12);
    KeptFrames& frames = watch();
    game().wait(3s);
    frames.forget();
    game().wait(4s);
    EXPECT_GT(frames.counts.frames, 60) << "Play still pulses";
    EXPECT_LE(frames.counts.urgentFrames, 4)
        << "Only ambient loops and the clocks change Home, so a window draws it slowly";
    EXPECT_EQ(frames.counts.wholeFrames, 0);
    EXPECT_LT(frames.averageShare(), 0.1);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;
}

TEST_F(WindowFramesTest, TheSwingingNeedleIsAmbient) {
    startOnHome(12);
    KeptFrames& frames = watch();
    game().open("NormalLevelCompletionScreen");
    game().wait(3s);
    frames.forget();
    game().wait(3s);
    EXPECT_GT(frames.counts.frames, 60) << "The needle still swings";
    EXPECT_LE(frames.counts.urgentFrames, 3);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;
}

TEST_F(WindowFramesTest, TheWinsConfettiBeneathTheResultIsAmbient) {
    startOnHome(12);
    KeptFrames& frames = watch();
    openLevel(13);
    game().solve();
    game().untilScreen("NormalLevelCompletionScreen");
    game().wait(1.5s);
    frames.forget();
    game().wait(1.5s);
    ASSERT_TRUE(game().screens() == std::vector<std::string>{"NormalLevelCompletionScreen"});
    const Node* confetti = engine().root().find("winparticleEffect");
    ASSERT_NE(confetti, nullptr);
    EXPECT_TRUE(confetti->get<Particles>()->isPlaying()) << "The confetti still falls";
    EXPECT_LE(frames.counts.urgentFrames, 3);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;
}

TEST_F(WindowFramesTest, AResizeOrALostDeviceRedrawsEverything) {
    startOnHome(12);
    KeptFrames& frames = watch();
    game().wait(2s);

    frames.forget();
    game().resize({450, 800});
    game().frame();
    EXPECT_EQ(frames.counts.wholeFrames, 1);

    frames.forget();
    frames.renderer().forgetTextures();
    Graphics::instance().dropPictures();
    engine().requestRedraw();
    game().frame();
    EXPECT_EQ(frames.counts.wholeFrames, 1);
    game().wait(1s);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;
}

TEST_F(WindowFramesTest, ReorderingOrRemovingOverlappingNodesRedrawsWhereTheyMeet) {
    startOnHome(12);
    KeptFrames& frames = watch();
    Node& layer = engine().persistent().addChild("Layer");
    layer.spawn<Box>("Base", Color::hex(0x303030)).node().place(Anchor::Center, {0, 400}, {100, 100});
    Node& red = layer.spawn<Box>("Red", Color::hex(0xD03030)).node().place(Anchor::Center, {-60, 0}, {300, 300});
    Node& blue = layer.spawn<Box>("Blue", Color::hex(0x3050D0)).node().place(Anchor::Center, {60, 0}, {300, 300});
    Node& clip = engine().persistent().addChild("Clip").place(Anchor::Center, {0, -400}, {200, 200}).setClipping(true);
    clip.spawn<Box>("Wide", Color::hex(0x30D050)).node().setSize({600, 100});
    game().wait(0.5s);

    red.bringToFront();
    game().wait(0.2s);
    red.sendToBack();
    game().wait(0.2s);
    clip.setSize({400, 200});
    game().wait(0.2s);
    blue.setParent(clip);
    game().wait(0.2s);
    blue.destroy();
    game().wait(0.2s);
    layer.destroy();
    clip.destroy();
    game().wait(0.2s);
    EXPECT_EQ(frames.counts.wholeFrames, 1);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;
}

}  // namespace
}  // namespace pellow::test
