#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Lifetime.h"
#include "base/Time.h"
#include "engine/motion/Ease.h"

namespace pellow {

class Node;
struct TweenState;

/// Refers to a running tween and sets it up. Dropping the handle does not stop it.
///
///     tween(coin).moveTo(purse, 0.5s).ease(Ease::InBack).delay(0.1s).onComplete([this] { count(); });
///
/// A tween runs in game time, on an inactive node too, and is dropped with its node or owner. Its actions may rely on
/// that node and its ancestors; pass a Callback where they need something that could go sooner.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& ease(Ease curve);
    Tween& overshoot(float amount);
    Tween& period(float share);
    Tween& delay(Seconds delay);
    /// Plays `times` times, each from the start.
    Tween& loop(int times = Forever);
    /// Plays there and back `times` times.
    Tween& yoyo(int times = Forever);
    /// Marks it as part of a loop that runs while the screen waits, such as a pulse or a shine, which a window may draw
    /// at a lower rate while nothing else changes. What its actions change is ambient too.
    Tween& ambient();
    Tween& onStart(std::function<void()> action);
    /// Called after each step, with the eased share of the way.
    Tween& onUpdate(std::function<void(float)> action);
    /// Not called when the tween is cancelled.
    Tween& onComplete(std::function<void()> action);

    bool running() const;
    /// Leaves the value where it is.
    void cancel() const;

private:
    std::shared_ptr<TweenState> state_;
};

/// Starts tweens of plain values for an owner.
class ValueTweener {
public:
    explicit ValueTweener(const Owner& owner) : owner_(owner.lifetime()) {}

    Tween value(float from, float to, Seconds duration, std::function<void(float)> set) const;
    Tween color(Color from, Color to, Seconds duration, std::function<void(Color)> set) const;
    /// Unlike `after`, this is cancelled along with tweens.
    Tween delayedCall(Seconds delay, std::function<void()> action) const;

protected:
    using Step = std::function<void(float)>;
    /// `begin` runs when the delay is over, so it sees the values of that moment; it answers what each step does.
    Tween run(Seconds duration, std::function<Step()> begin) const;

private:
    Lifetime owner_;
};

/// Starts tweens of a node, each from the value that the node has when the tween's delay is over.
class NodeTweener : public ValueTweener {
public:
    explicit NodeTweener(Node& node);

    /// Positions are those of Node::position, in the parent's space.
    Tween moveTo(Vec2 position, Seconds duration) const;
    Tween moveXTo(float x, Seconds duration) const;
    Tween moveYTo(float y, Seconds duration) const;
    /// Moves Node::offset, the distance from the anchors.
    Tween offsetTo(Vec2 offset, Seconds duration) const;
    Tween moveToWorld(Vec2 position, Seconds duration) const;
    /// Follows straight legs from the first position to the last at an even pace.
    Tween moveAlong(std::vector<Vec2> path, Seconds duration) const;
    Tween scaleTo(Vec2 scale, Seconds duration) const;
    Tween scaleTo(float scale, Seconds duration) const { return scaleTo({scale, scale}, duration); }
    Tween sizeTo(Vec2 size, Seconds duration) const;
    Tween rotateTo(float degrees, Seconds duration) const;
    Tween fadeTo(float alpha, Seconds duration) const;
    /// Jolts out by `amount`, swings, and comes to rest where it began.
    Tween punchPosition(Vec2 amount, Seconds duration) const;
    Tween punchScale(float amount, Seconds duration) const;

private:
    template <class Get, class Set, class Value>
    Tween animate(Get get, Set set, Value to, Seconds duration) const;

    Node* node_;
};

inline ValueTweener tween(const Owner& owner) {
    return ValueTweener(owner);
}
inline NodeTweener tween(Node& node) {
    return NodeTweener(node);
}

/// For the tweens of this node or owner itself, not of its children.
void cancelTweens(const Owner& owner);
bool isTweening(const Owner& owner);
/// Every tween of the application; routines and timers go on.
void cancelAllTweens();

}  // namespace pellow
