#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/draw/DrawList.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/Renderer.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Particles.h"
#include "play/PlayTest.h"
#include "ui/kit/Look.h"

namespace pellow::test {
namespace {

constexpr Vec2 SmallWindow{360, 640};

/// Draws each frame as a window does, into a renderer that keeps the last one and draws only what changed, and holds
/// the frame it keeps against the same list drawn whole.
class KeptFrames : public Owner {
public:
    /// Draws offscreen, or into a window when given its renderer. A window's renderer also draws the whole frames, as
    /// it does screenshots, since it lets go of the pixels that it has copies of.
    explicit KeptFrames(std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>())
        : renderer_(std::move(renderer)) {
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
        renderer_->present(list);
        const Bitmap kept = shown ? renderer_->shownFrame() : renderer_->keptFrame();
        const Bitmap whole = renderer_->render(list);
        // A window draws into its back buffer the other way up from a texture, and where a picture is sampled
        // between its pixels, that may round a colour to the next level.
        const int tolerance = shown ? 1 : 0;
        const auto differs = [tolerance](Color was, Color meant) {
            return std::abs(was.r - meant.r) > tolerance || std::abs(was.g - meant.g) > tolerance ||
                   std::abs(was.b - meant.b) > tolerance || std::abs(was.a - meant.a) > tolerance;
        };
        const bool wrong = kept.pixels.size() != whole.pixels.size() ||
                           !std::ranges::equal(kept.pixels, whole.pixels, std::not_fn(differs));
        if (wrong && counts.wrongFrames++ == 0) {
            for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
                if (differs(kept.pixels[i], whole.pixels[i])) {
                    const Color was = kept.pixels[i];
                    const Color meant = whole.pixels[i];
                    counts.firstWrong =
                        fmt::format("frame {} of the scene {}, first at ({}, {}): {} {} {} {} for {} {} {} {}",
                                    counts.frames, engine().sceneName(), i % list.width, i / list.width, was.r, was.g,
                                    was.b, was.a, meant.r, meant.g, meant.b, meant.a);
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
    Renderer& renderer() { return *renderer_; }
    /// Holds what the window shows, rather than the frame kept, against the whole frame.
    bool shown = false;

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
    std::unique_ptr<Renderer> renderer_;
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

/// An X display of the test's own, on which nothing covers the window. It goes with the last window on it, so that it
/// does not outlive a test that crashes or is killed.
class OwnDisplay {
public:
    OwnDisplay() {
        int ends[2];
        if (pipe(ends) != 0) {
            return;
        }
        std::string fd = std::to_string(ends[1]);
        std::vector<std::string> words{"Xvfb",         "-displayfd", fd,    "-screen",   "0",
                                       "1280x1024x24", "-nolisten",  "tcp", "-terminate"};
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, arguments.data(), environ) != 0) {
            server_ = 0;
        }
        close(ends[1]);
        std::string number;
        for (char digit = 0; server_ != 0 && read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            number += digit;
        }
        close(ends[0]);
        if (number.empty()) {
            return;
        }
        started_ = true;
        const char* before = std::getenv("DISPLAY");
        before_ = before ? std::optional<std::string>(before) : std::nullopt;
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    ~OwnDisplay() {
        if (before_) {
            setenv("DISPLAY", before_->c_str(), 1);
        } else if (started_) {
            unsetenv("DISPLAY");
        }
        if (server_ != 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    /// False where there is no X server to start.
    bool started() const { return started_; }

private:
    pid_t server_ = 0;
    bool started_ = false;
    std::optional<std::string> before_;
};

TEST_F(WindowFramesTest, AWindowShowsTheWholeFrameThroughAmbientFramesAndResizes) {
    const OwnDisplay display;
    if (!display.started()) {
        GTEST_SKIP() << "There is no X server to start";
    }
    // A window that cannot be opened on a display that is there fails the test.
    auto window = std::make_unique<Renderer>("Pellow");
    window->showWindow(SmallWindow);
    startOnHome(12);
    game().resize(window->pixelSize());
    game().frame();
    KeptFrames& frames = frames_.emplace(std::move(window));
    frames.shown = true;
    game().wait(3s);
    EXPECT_GT(frames.counts.frames, 60) << "Play still pulses";
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;

    for (const Vec2 size : {Vec2{450, 800}, Vec2{300, 700}}) {
        frames.forget();
        frames.renderer().showWindow(size);
        game().resize(frames.renderer().pixelSize());
        game().wait(1.5s);
        EXPECT_EQ(frames.counts.wrongFrames, 0) << size.x << "x" << size.y << ": " << frames.counts.firstWrong;
    }

    // The rasteriser lets go of the last frame's bins without a pixel changing, and the frames after still match.
    const Bitmap kept = frames.renderer().keptFrame();
    EXPECT_TRUE(frames.renderer().rest()) << "The resizes drew it whole";
    EXPECT_EQ(frames.renderer().keptFrame().pixels, kept.pixels);
    EXPECT_FALSE(frames.renderer().rest());
    frames.forget();
    game().wait(1s);
    EXPECT_GT(frames.counts.frames, 5);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;

    frames.forget();
    frames.renderer().forgetFrame();
    engine().requestRedraw();
    game().wait(1s);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;
    frames_.reset();
}

TEST_F(WindowFramesTest, AWindowStaysLargeEnoughForEveryTextToReadAndEveryTargetToBeHit) {
    const OwnDisplay display;
    if (!display.started()) {
        GTEST_SKIP() << "There is no X server to start";
    }
    Renderer window("Pellow");
    window.showWindow({300, 500});
    const Vec2 size = window.pixelSize();
    EXPECT_GE(size.x, Renderer::MinimumWindowSize.x);
    EXPECT_GE(size.y, Renderer::MinimumWindowSize.y);
    // 12 pixels for the smallest text and 44 for the smallest target.
    const Viewport least(Renderer::MinimumWindowSize);
    EXPECT_GE(least.scaleFactor() * kit::TextSize::Caption, 12);
    EXPECT_GE(least.scaleFactor() * kit::Target, 44);
}

TEST_F(WindowFramesTest, AWindowLeftAtTheSizeItWasMadeWithShowsItsFirstFrameWhole) {
    const OwnDisplay display;
    if (!display.started()) {
        GTEST_SKIP() << "There is no X server to start";
    }
    auto window = std::make_unique<Renderer>("Pellow");
    window->showWindow(window->pixelSize());
    startOnHome(12);
    game().resize(window->pixelSize());
    game().frame();
    KeptFrames& frames = frames_.emplace(std::move(window));
    frames.shown = true;
    game().wait(1s);
    EXPECT_GT(frames.counts.frames, 5);
    EXPECT_EQ(frames.counts.wrongFrames, 0) << frames.counts.firstWrong;
    frames_.reset();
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
