/*
 * Builds tweens as functions of the share of the way gone. Each goes through run, which wraps it
 * in a shared TweenState and gives that to Tweens; the chained setters then write to the same
 * state. The function comes in two stages: begin makes the step, and for most node tweens reads
 * the starting value while doing so.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"

namespace pellow {
namespace {

/// A swing that dies away: 0 at both ends, and close to 1 at its first peak.
float punch(float t) {
    // Three full swings. The first peak is at t = 1/12, where 1.3 * (11/12)³ is about 1. Shares
    // above 1, which some easings give, stay at 0.
    return t >= 1 ? 0 : 1.3f * (1 - t) * (1 - t) * (1 - t) * std::sin(t * 6 * std::numbers::pi_v<float>);
}

// Covers equal lengths in equal shares, whatever the number of points. On (0,0), (30,0), (30,10) a
// share of 0.5 leaves 20 of 40 units, which is (20,0) on the first leg. The path must not be
// empty.
Vec2 pointAlong(const std::vector<Vec2>& path, float share) {
    float remaining = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        remaining += (path[i] - path[i - 1]).length() * share;
    }
    // A share of 1 or more skips the search and gives the last point itself, so an easing that
    // overshoots does not leave the end of the path.
    for (std::size_t i = 1; i < path.size() && share < 1; ++i) {
        const float leg = (path[i] - path[i - 1]).length();
        if (leg > 0 && remaining < leg) {
            return lerp(path[i - 1], path[i], remaining / leg);
        }
        remaining -= leg;
    }
    return path.back();
}

/// Ends exactly on the target, which `from + (to - from)` need not.
template <class Value>
Value between(Value from, Value to, float share) {
    return share == 1 ? to : lerp(from, to, share);
}

}  // namespace

Tween& Tween::ease(Ease curve) {
    state_->easing.curve = curve;
    return *this;
}

Tween& Tween::overshoot(float amount) {
    state_->easing.overshoot = amount;
    return *this;
}

Tween& Tween::period(float share) {
    state_->easing.period = share;
    return *this;
}

Tween& Tween::delay(Seconds delay) {
    // The delay is stored as time still to be made up before zero; a second call replaces the
    // first and does not add to it.
    state_->elapsed = -delay;
    return *this;
}

Tween& Tween::loop(int times) {
    state_->legs = times;
    return *this;
}

Tween& Tween::yoyo(int times) {
    state_->yoyo = true;
    // Each time is a leg there and a leg back, so yoyo(3) sets 6 legs. A later loop would replace
    // that count.
    return loop(2 * times);
}

Tween& Tween::ambient() {
    state_->ambient = true;
    return *this;
}

Tween& Tween::onStart(std::function<void()> action) {
    state_->onStart = std::move(action);
    return *this;
}

Tween& Tween::onUpdate(std::function<void(float)> action) {
    state_->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> action) {
    state_->onComplete = std::move(action);
    return *this;
}

bool Tween::running() const {
    return state_ && state_->running();
}

void Tween::cancel() const {
    if (state_) {
        // Only marks the state. Nothing here puts the animated value back or brings it to its end.
        state_->ended = true;
    }
}

Tween ValueTweener::run(Seconds duration, std::function<Step()> begin) const {
    auto state = std::make_shared<TweenState>(owner_, duration, std::move(begin));
    Tweens::instance().add(state);
    return Tween(std::move(state));
}

Tween ValueTweener::value(float from, float to, Seconds duration, std::function<void(float)> set) const {
    // Both ends are fixed by the caller, so begin has nothing to read and merely hands out the
    // step.
    return run(duration, [=] { return [=](float share) { set(between(from, to, share)); }; });
}

Tween ValueTweener::color(Color from, Color to, Seconds duration, std::function<void(Color)> set) const {
    return value(0, 1, duration, [=](float share) { set(lerp(from, to, share)); });
}

Tween ValueTweener::delayedCall(Seconds delay, std::function<void()> action) const {
    // The action takes the one onComplete slot, so setting onComplete on the returned tween would
    // replace it.
    return value(0, 1, delay, [](float) {}).onComplete(std::move(action));
}

// The node is passed on as the owner as well, which ties the tweens to it; their steps hold only a
// plain pointer to the node.
NodeTweener::NodeTweener(Node& node) : ValueTweener(node), node_(&node) {}

// The outer function is begin: it reads the start from the node when called and keeps it in the
// step. std::invoke lets get and set be member functions or lambdas. The getter has to yield the
// same type as the target, as between takes one type for both.
template <class Get, class Set, class Value>
Tween NodeTweener::animate(Get get, Set set, Value to, Seconds duration) const {
    return run(duration, [=, node = node_] {
        return [=, from = std::invoke(get, *node)](float share) { std::invoke(set, *node, between(from, to, share)); };
    });
}

Tween NodeTweener::moveTo(Vec2 position, Seconds duration) const {
    return animate(&Node::position, &Node::setPosition, position, duration);
}

Tween NodeTweener::moveXTo(float x, Seconds duration) const {
    // Touches x alone, so it can run beside a tween of y.
    return animate([](const Node& node) { return node.position().x; }, &Node::setX, x, duration);
}

Tween NodeTweener::moveYTo(float y, Seconds duration) const {
    return animate([](const Node& node) { return node.position().y; }, &Node::setY, y, duration);
}

Tween NodeTweener::offsetTo(Vec2 offset, Seconds duration) const {
    return animate(&Node::offset, &Node::setOffset, offset, duration);
}

Tween NodeTweener::moveToWorld(Vec2 position, Seconds duration) const {
    // Both start and target are world positions and are set as such at every step, so a moving
    // parent does not shift the way.
    return animate(&Node::worldPosition, &Node::setWorldPosition, position, duration);
}

Tween NodeTweener::moveAlong(std::vector<Vec2> path, Seconds duration) const {
    if (path.empty()) {
        // With no points the node is held where it stood when this was called. Otherwise the node
        // jumps to the first point, as its own position is not part of the path.
        path.push_back(node_->position());
    }
    return value(0, 1, duration, [node = node_, path](float share) { node->setPosition(pointAlong(path, share)); });
}

Tween NodeTweener::scaleTo(Vec2 scale, Seconds duration) const {
    return animate(
        &Node::scale, [](Node& node, Vec2 value) { node.setScale(value); }, scale, duration);
}

Tween NodeTweener::sizeTo(Vec2 size, Seconds duration) const {
    return animate(&Node::size, &Node::setSize, size, duration);
}

Tween NodeTweener::rotateTo(float degrees, Seconds duration) const {
    // Angles are treated as plain numbers: from 350 to 10 the node turns back through 180, not the
    // short way over 360.
    return animate(&Node::rotation, &Node::setRotation, degrees, duration);
}

Tween NodeTweener::fadeTo(float alpha, Seconds duration) const {
    return animate(&Node::alpha, &Node::setAlpha, alpha, duration);
}

Tween NodeTweener::punchPosition(Vec2 amount, Seconds duration) const {
    return run(duration, [=, node = node_] {
        // Works on the offset and leaves the position to other tweens. As punch is 0 at the end,
        // the node comes back exactly to the offset it had at begin.
        return [=, rest = node->offset()](float share) { node->setOffset(rest + amount * punch(share)); };
    });
}

Tween NodeTweener::punchScale(float amount, Seconds duration) const {
    return run(duration, [=, node = node_] {
        // Relative to the scale found at begin: an amount of 0.2 peaks at about 1.2 times that
        // scale on both axes.
        return [=, rest = node->scale()](float share) { node->setScale(rest * (1 + amount * punch(share))); };
    });
}

void cancelTweens(const Owner& owner) {
    Tweens::instance().cancel(owner);
}

bool isTweening(const Owner& owner) {
    return Tweens::instance().any(owner);
}

void cancelAllTweens() {
    Tweens::instance().cancelAll();
}

}  // namespace pellow
