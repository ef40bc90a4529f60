#pragma once

#include <functional>

#include "base/Lifetime.h"
#include "engine/motion/Routine.h"

namespace pellow {

class Canvas;
class Node;

/// Gives a node a look or a behaviour. Its node owns it, and it owns the routines, timers and callbacks it starts.
///
/// The engine calls the private virtual functions below; override the ones you need. An exception that escapes one is
/// logged and ends that call only.
class Component : public Owner {
public:
    virtual ~Component() = default;

    /// Not yet set in the constructor: build parts in `onCreate`.
    Node& node() const { return *node_; }

    /// A component that is switched off is not updated, drawn or touched.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    /// Enabled, and on a node that is active along with all its ancestors.
    bool isLive() const { return live_; }

    /// Runs a routine up to its first wait. It ends early if the node is deactivated or destroyed.
    RoutineHandle start(Routine routine) { return startRoutine(*this, std::move(routine)); }
    /// Stops this component's routines; its timers go on.
    void stopRoutines() { pellow::stopRoutines(*this); }
    /// Calls `action` after this much game time, even if the node is inactive by then.
    RoutineHandle after(Seconds delay, std::function<void()> action) {
        return pellow::after(*this, delay, std::move(action));
    }

    /// Draws in the node's local space, beneath the node's children.
    virtual void draw(Canvas&) const {}

protected:
    /// Asks for the frame to be drawn again.
    void changed();
    /// Asks for `layout` to be called before the next frame is drawn, here and on the ancestors.
    void layoutChanged();
    /// `update` is not called again until `resumeUpdates`: a component with nothing to do in a frame costs nothing.
    void pauseUpdates() { updates_ = false; }
    /// Calls `update` again from the next frame on.
    void resumeUpdates();
    /// Whether `update` and `lateUpdate` need frames of their own, as an animation or a look at the time does: while
    /// one that is live does, a window runs frames at the full rate. One that only follows what other work changes,
    /// such as a place or a size, or the screens that are open, needs none: what changes them runs frames of its own,
    /// and at rest it is still called in whatever frames run.
    void setNeedsFrames(bool needs) { needsFrames_ = needs; }

private:
    friend class Engine;
    friend class Node;

    /// Called at once when the component is added to its node.
    virtual void onCreate() {}
    /// Called each time `isLive` turns true, first straight after `onCreate`.
    virtual void onEnable() {}
    /// Called once, before the first update and the first drawing, when the rest of the scene has been created.
    virtual void onStart() {}
    /// Called every frame while live; see Engine::deltaTime.
    virtual void update() { updates_ = false; }
    /// Called every frame after all updates, routines and tweens.
    virtual void lateUpdate() { lateUpdates_ = false; }
    /// Sizes the node or places its children. Called when a size, a child or a text at or below the node has changed.
    virtual void layout() {}
    /// Called each time `isLive` turns false, also before `onDestroy`.
    virtual void onDisable() {}
    /// The last call. Every node of the destroyed tree still exists.
    virtual void onDestroy() {}
    /// The canvas has changed its size.
    virtual void onResize() {}
    /// The window was minimised (true) or came back (false).
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

    void refreshLive();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool listed_ = false;
    // Cleared by the default handlers, so that the many components that only draw cost nothing in a frame.
    bool updates_ = true;
    bool lateUpdates_ = true;
    bool needsFrames_ = true;
};

}  // namespace pellow
