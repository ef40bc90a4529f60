/*
 * Keeps a component's live state in step with its switch, its creation and its node, and enters it
 * in the engine's lists for starting and updating. The listed flag prevents a second entry in the
 * update list until the engine drops the first.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"

namespace pellow {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) {
        refreshLive();
    }
}

void Component::changed() {
    if (live_ && !node_->hiddenInTree()) {
        engine().requestRedraw();
    }
}

void Component::layoutChanged() {
    if (node_) {
        node_->needLayout();
        changed();
    }
}

void Component::resumeUpdates() {
    updates_ = true;
    if (live_ && !listed_) {
        listed_ = true;
        engine().updating_.emplace_back(this);
    }
}

void Component::refreshLive() {
    const bool live = created_ && enabled_ && node_->activeInTree();
    if (live == live_) {
        return;
    }
    live_ = live;
    Engine& owner = engine();
    owner.requestRedraw();
    if (!live) {
        guarded("onDisable", [this] { onDisable(); });
        return;
    }
    // Starting passes over a component that is not live, so it is entered anew each time until it
    // has started.
    if (!started_) {
        owner.starting_.emplace_back(this);
    }
    if (!listed_ && (updates_ || lateUpdates_)) {
        listed_ = true;
        owner.updating_.emplace_back(this);
    }
    guarded("onEnable", [this] { onEnable(); });
}

}  // namespace pellow
