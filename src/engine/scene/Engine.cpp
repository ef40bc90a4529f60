/*
 * Runs the application frame by frame on one tree of nodes. Components enter themselves in the
 * starting and updating lists and nodes in the doomed list, and each frame works these off through
 * weak handles at set points, so that nodes are freed and scenes swapped only after the updates.
 * At its end, a frame works out when the next one is needed, so that a window can sleep until
 * then.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <optional>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Routines.h"
#include "engine/motion/Tweens.h"

namespace pellow {
namespace {

/// After a stall, animations carry on from where they were rather than jump.
constexpr Seconds LongestFrame{1.0 / 3};

}  // namespace

Engine::Engine(Vec2 windowSize)
    : viewport_(windowSize),
      routines_(std::make_unique<Routines>()),
      tweens_(std::make_unique<Tweens>()),
      pointer_(std::make_unique<Pointer>()),
      keyboard_(std::make_unique<Keyboard>()),
      root_(std::make_unique<Node>("Root")),
      lastFrame_(Clock::instance().monotonic()) {
    root_->setSize(viewport_.canvasSize());
    canvas_ = &root_->addChild("Canvas").stretch();
    persistent_ = &root_->addChild("Persistent").stretch();
}

Engine::~Engine() {
    shutDown();
}

void Engine::addScene(int number, std::string name, SceneBuilder build) {
    std::erase_if(scenes_, [&](const Scene& scene) { return scene.number == number; });
    scenes_.push_back({number, std::move(name), std::move(build)});
}

void Engine::loadScene(std::string_view name) {
    const auto scene = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& one) { return one.name == name; });
    if (scene == scenes_.end()) {
        logError("There is no scene named '{}'", name);
        return;
    }
    // This is a copy, builder included, so a later addScene does not affect the pending change.
    nextScene_ = *scene;
}

void Engine::loadScene(int number) {
    const auto scene =
        std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& one) { return one.number == number; });
    if (scene == scenes_.end()) {
        logError("There is no scene number {}", number);
        return;
    }
    nextScene_ = *scene;
}

void Engine::setBackground(Color color) {
    if (color != background_) {
        requestRedraw();
    }
    background_ = color;
}

void Engine::frame() {
    const Seconds now = Clock::instance().monotonic();
    // The cap comes before the scale: after a stall of 2 s at half speed, the frame covers 1/6 s
    // of game time.
    const Seconds delta = std::min(now - lastFrame_, LongestFrame) * timeScale_;
    lastFrame_ = now;
    time_ += delta;
    deltaTime_ = static_cast<float>(delta.count());
    ++frameCount_;

    startComponents();
    onFrame.emit();
    updateComponents(&Component::updates_, &Component::update);
    routines_->update();
    tweens_->update(delta);
    updateComponents(&Component::lateUpdates_, &Component::lateUpdate);
    keyboard_->deliverBack();

    destroyDoomed();
    if (nextScene_) {
        changeScene();
    }
    // Whatever was created in this frame starts before it is first drawn.
    startComponents();
    onFrameEnd.emit();
    startComponents();
    // What those last calls destroyed must not be drawn once more, beneath whatever replaces it.
    destroyDoomed();
    startComponents();
    layOut();
    nextFrameDue_ = findNextFrameDue();
}

Seconds Engine::findNextFrameDue() {
    // Taking the request also resets it, so a part that wants another frame has to ask again.
    const Seconds asked = std::exchange(wakeBy_, Seconds::max());
    nextTimeDue_ = std::min(asked, routines_->nextDue(lastFrame_, time_, timeScale_));
    const bool everyFrame = !starting_.empty() || nextScene_.has_value() || pointer_->pressed() ||
                            tweens_->anyRunning(false) ||
                            std::ranges::any_of(updating_, [](const Weak<Component>& handle) {
                                const Component* component = handle.get();
                                return component && component->live_ && component->needsFrames_ &&
                                       (component->updates_ || component->lateUpdates_);
                            });
    if (everyFrame) {
        // This time has already come, so the next frame is due at once.
        return lastFrame_;
    }
    Seconds due = nextTimeDue_;
    if (tweens_->anyRunning(true)) {
        due = std::min(due, lastFrame_ + AmbientPace);
    }
    return due;
}

void Engine::layOut() {
    // A layout that only ambient changes called for, such as a label that a pulse rewrote, is ambient as well.
    std::optional<AmbientChanges> followsAmbient;
    if (onlyAmbientChanged()) {
        followsAmbient.emplace(*this);
    }
    root_->layoutNow();
}

void Engine::startComponents() {
    // An onStart may create components that need a start too, so this repeats until none is left,
    // with sizes laid out before each round.
    while (!starting_.empty()) {
        root_->layoutNow();
        for (const auto& component : std::exchange(starting_, {})) {
            // A component that is not live keeps started_ false and is queued again when it turns
            // live. One that was queued twice starts once, because the exchange marks it the first
            // time.
            if (component && component->live_ && !std::exchange(component->started_, true)) {
                guarded("onStart", [&] { component->onStart(); });
            }
        }
    }
}

void Engine::updateComponents(bool Component::*wanted, void (Component::*call)()) {
    // The calls may add entries and so move the vector's storage, hence the index. Entries added
    // meanwhile wait for the next pass.
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component* component = updating_[i].get();
        if (component && component->live_ && component->started_ && component->*wanted) {
            guarded("an update", [&] { (component->*call)(); });
        }
    }
    std::erase_if(updating_, [](const Weak<Component>& component) {
        if (component) {
            // A component that is paused or not live leaves the list here, and the cleared flag
            // lets resumeUpdates or refreshLive enter it again.
            component->listed_ = component->live_ && (component->updates_ || component->lateUpdates_);
        }
        return !component || !component->listed_;
    });
}

void Engine::destroyDoomed() {
    // Freed together, after every last call, so that one dying tree may still speak to another.
    std::vector<std::unique_ptr<Node>> dead;
    // A last call may destroy further nodes. They land in the emptied list and get their turn in
    // the next round.
    while (!doomed_.empty()) {
        for (const auto& handle : std::exchange(doomed_, {})) {
            // Retiring a node expires its whole tree, so the handle of a doomed node inside it is
            // empty by now and the node is not detached on its own.
            if (Node* node = handle.get()) {
                node->retire();
                dead.push_back(node->detach());
            }
        }
        routines_->sweep();
    }
}

void Engine::changeScene() {
    // Cleared before any handler or the builder runs, so that a scene they ask for is kept for the
    // end of the next frame.
    Scene next = *std::exchange(nextScene_, std::nullopt);
    pointer_->cancel();
    // The new canvas is in place, behind the persistent layer, before the old one goes, so that
    // last calls of the old scene which use canvas() do not reach a freed node.
    Node& old = *std::exchange(canvas_, &root_->addChild("Canvas").stretch().sendToBack());
    old.destroy();
    destroyDoomed();
    scene_ = std::move(next);
    guarded("a scene's builder", [this] { scene_.build(*canvas_); });
    onSceneLoaded.emit();
}

void Engine::broadcast(const std::function<void(Component&)>& call) {
    root_->forEachComponent([&](Component& component) {
        if (component.live_) {
            guarded("a window event", [&] { call(component); });
        }
    });
}

void Engine::resize(Vec2 windowSize) {
    requestRedraw();
    if (windowSize == viewport_.windowSize()) {
        return;
    }
    viewport_ = Viewport(windowSize);
    root_->setSize(viewport_.canvasSize());
    broadcast([](Component& component) { component.onResize(); });
    root_->layoutNow();
}

void Engine::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) {
        return;
    }
    pointer_->cancel();
    // Otherwise the first frame after a pause would take the pause for a stall and move game time
    // on by up to LongestFrame.
    lastFrame_ = Clock::instance().monotonic();
    requestRedraw();
    onPause.emit(paused);
    broadcast([paused](Component& component) { component.onPause(paused); });
}

void Engine::setFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) {
        onFocus.emit(focused);
        broadcast([focused](Component& component) { component.onFocus(focused); });
    }
}

void Engine::shutDown() {
    if (std::exchange(shutDown_, true)) {
        return;
    }
    onQuit.emit();
    broadcast([](Component& component) { component.onQuit(); });
    // The root has no parent to be detached from, so it is retired in place, and its components
    // get their last calls while the whole tree still stands.
    root_->retire();
    routines_->clear();
    tweens_->cancelAll();
    // The two layers stay, so that a late look at the engine finds an empty scene.
    canvas_->children_.clear();
    canvas_->components_.clear();
    persistent_->children_.clear();
    persistent_->components_.clear();
}

}  // namespace pellow
