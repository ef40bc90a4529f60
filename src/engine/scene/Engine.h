#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Instance.h"
#include "base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Viewport.h"

namespace pellow {

class Keyboard;
class Pointer;
class Routines;
class Tweens;

/// Owns the tree of nodes and runs the frames. It needs a Clock, but no window: whoever runs it feeds it input, calls
/// `frame` and draws `root` when `needsRedraw`.
class Engine : public Instance<Engine> {
public:
    /// Fills the scene's canvas node.
    using SceneBuilder = std::function<void(Node& canvas)>;

    explicit Engine(Vec2 windowSize = Viewport::ReferenceSize);
    ~Engine();

    // Scenes

    void addScene(int number, std::string name, SceneBuilder build);
    /// Replaces the scene at the end of the frame; the last request of a frame wins. An unknown scene is logged.
    void loadScene(std::string_view name);
    void loadScene(int number);
    /// Empty and -1 before the first scene.
    const std::string& sceneName() const { return scene_.name; }
    int sceneNumber() const { return scene_.number; }
    bool sceneChangePending() const { return nextScene_.has_value(); }

    /// The scene's node, named "Canvas". It covers the canvas and goes with the scene.
    Node& canvas() const { return *canvas_; }
    /// Covers the canvas in front of every scene and is kept across scene changes.
    Node& persistent() const { return *persistent_; }
    Node& root() const { return *root_; }

    void setBackground(Color color);
    Color background() const { return background_; }

    // Frames

    /// Runs starts, `onFrame`, updates, routines, tweens, late updates and the back key; then destroys nodes, changes
    /// the scene, raises `onFrameEnd` and lays out.
    void frame();
    /// Lays out what changed, as the end of a frame does.
    void layOut();
    /// Game time passes only in frames, and at most a third of a second in one.
    Seconds time() const { return time_; }
    /// The seconds of game time that this frame covers.
    float deltaTime() const { return deltaTime_; }
    std::int64_t frameCount() const { return frameCount_; }
    /// How fast game time runs: 0 stops it, 1 is normal.
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// When the next frame is needed, on the clock's monotonic time, as the last frame left things: until then, frames
    /// would change nothing, and a window may sleep until input comes. It is no later than the last frame while
    /// anything runs every frame: a tween, a routine that waits for the next frame, a live component that updates and
    /// needs frames, a finger on the screen, or a part that asks through `wakeBy`. Otherwise it is the first time that
    /// a routine or a timer waits for, or that a part asked for; an ambient loop alone asks for a frame every
    /// `AmbientPace`. Without any of these, it is as far as time goes.
    Seconds nextFrameDue() const { return nextFrameDue_; }
    /// The first time that a routine or a timer waits for, or that a part asked for through `wakeBy`, as the last frame
    /// left things; what runs every frame and an ambient loop are left out. A window that holds frames back for an
    /// ambient loop's pace still runs one by then, so that what is due, or what a part looks for on another thread,
    /// comes on time.
    Seconds nextTimeDue() const { return nextTimeDue_; }
    /// Asks for a frame by this time at the latest; a time that has come asks for the next frame. It counts for the
    /// frame it is asked in, or for the next one when asked between frames, so that a part that polls asks again each
    /// time.
    void wakeBy(Seconds time) { wakeBy_ = std::min(wakeBy_, time); }
    /// How often an ambient loop that nothing else moves is stepped while the window has nothing to draw.
    static constexpr Seconds AmbientPace{0.1};

    void requestRedraw() {
        needsRedraw_ = true;
        urgentRedraw_ |= ambientDepth_ == 0;
    }
    bool needsRedraw() const { return needsRedraw_; }
    /// Whether all that changed since the last drawing is ambient: made by loops that run while the screen waits, such
    /// as a pulse, a shine or a swinging needle. A window may draw those at a lower rate.
    bool onlyAmbientChanged() const { return needsRedraw_ && !urgentRedraw_; }
    void markDrawn() { needsRedraw_ = urgentRedraw_ = false; }

    /// While one lives, what changes is ambient. Tweens started with `ambient()` run inside one.
    class [[nodiscard]] AmbientChanges {
    public:
        explicit AmbientChanges(Engine& engine) : engine_(engine) { ++engine_.ambientDepth_; }
        AmbientChanges(const AmbientChanges&) = delete;
        AmbientChanges& operator=(const AmbientChanges&) = delete;
        ~AmbientChanges() { --engine_.ambientDepth_; }

    private:
        Engine& engine_;
    };

    // The window

    const Viewport& viewport() const { return viewport_; }
    /// The size of the window in pixels.
    void resize(Vec2 windowSize);
    Pointer& pointer() const { return *pointer_; }
    Keyboard& keyboard() const { return *keyboard_; }
    /// Pausing is minimising. No frames are run meanwhile.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setFocused(bool focused);
    bool focused() const { return focused_; }

    /// Asks whoever runs the frames to stop and call `shutDown`.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Tells everyone that the application quits, then destroys every node, routine and tween.
    void shutDown();

    /// For objects that are not components.
    Signal<> onFrame;
    Signal<> onFrameEnd;
    Signal<bool> onPause;
    Signal<bool> onFocus;
    Signal<> onQuit;
    Signal<> onSceneLoaded;

private:
    friend class Component;
    friend class Node;

    struct Scene {
        int number = -1;
        std::string name;
        SceneBuilder build;
    };

    void startComponents();
    void updateComponents(bool Component::*wanted, void (Component::*call)());
    void destroyDoomed();
    void changeScene();
    void broadcast(const std::function<void(Component&)>& call);
    Seconds findNextFrameDue();

    Viewport viewport_;
    Color background_ = Color::Black;
    std::vector<Scene> scenes_;
    Scene scene_;
    std::optional<Scene> nextScene_;

    std::unique_ptr<Routines> routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Pointer> pointer_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<Node> root_;
    Node* canvas_ = nullptr;
    Node* persistent_ = nullptr;
    std::vector<Weak<Component>> starting_;
    std::vector<Weak<Component>> updating_;
    std::vector<Weak<Node>> doomed_;

    Seconds lastFrame_;
    Seconds time_{};
    float deltaTime_ = 0;
    double timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    Seconds wakeBy_ = Seconds::max();
    Seconds nextFrameDue_{};
    Seconds nextTimeDue_ = Seconds::max();
    bool needsRedraw_ = true;
    bool urgentRedraw_ = true;
    int ambientDepth_ = 0;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

inline Engine& engine() {
    return Engine::instance();
}

}  // namespace pellow
