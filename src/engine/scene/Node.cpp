/*
 * Keeps a tree in which each node owns its children and components, and works out sizes, places
 * and activity from the parent downwards. Setters go through one helper that asks for a redraw
 * only when a visible value really changes. Changes that affect layout mark the node and its
 * ancestors, and a later pass from the root follows those marks down. Destroying only puts a node
 * on the engine's list; the engine then retires the tree, which makes its last calls and expires
 * its handles, and detaches it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Engine.h"

namespace pellow {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

// Stores the value and answers whether it differed, so that callers can skip layout work for a
// value set again. A node that is inactive or hidden in the tree changes without a redraw.
template <class T>
bool Node::change(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    if (activeInTree_ && !hiddenInTree()) {
        engine().requestRedraw();
    }
    return true;
}

Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

// The tree

Node& Node::addChild(std::string name) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name)));
    child.parent_ = this;
    child.activeInTree_ = activeInTree_;
    needLayout();
    return child;
}

Node* Node::find(std::string_view name) const {
    // Searches depth first, so a match deep inside the first child comes before the second child
    // itself. A doomed child is passed over with all that is below it.
    for (const auto& child : children_) {
        if (child->doomed_) {
            continue;
        }
        if (Node* match = child->name_ == name ? child.get() : child->find(name)) {
            return match;
        }
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

// Hands ownership to the caller, who must keep the result or the node is freed. The node must have
// a parent.
std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_->needLayout();
    parent_ = nullptr;
    engine().requestRedraw();
    return self;
}

Node& Node::setParent(Node& parent, bool keepWorldPosition) {
    // A node within its own tree would own itself and be cut off from the root.
    if (parent.isWithin(*this)) {
        throw std::logic_error("The node " + name_ + " cannot be put inside itself");
    }
    // Read before detaching, which clears the parent that the world position depends on.
    const Vec2 world = worldPosition();
    auto self = detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    if (keepWorldPosition) {
        setWorldPosition(world);
    }
    // The new parent may differ in size and activity, and both reach down into this node's tree.
    sizeChanged();
    refreshActive();
    return *this;
}

int Node::siblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

Node& Node::setSiblingIndex(int index) {
    Node& parent = *parent_;
    index = std::clamp(index, 0, parent.childCount() - 1);
    if (index != siblingIndex()) {
        // The index counts places without the node itself, which gives the final place: moving A
        // to 2 in A, B, C, D leaves B, C, D and then B, C, A, D. The parent is held in a local
        // because detach clears parent_.
        auto self = detach();
        parent.children_.insert(parent.children_.begin() + index, std::move(self));
        parent_ = &parent;
    }
    return *this;
}

Node& Node::bringToFront() {
    return setSiblingIndex(parent_->childCount() - 1);
}

void Node::destroy() {
    if (!doomed_) {
        // Only a mark and an entry in the list, so that a handler may destroy its own node and go
        // on running. The flag keeps a second call from entering it twice.
        doomed_ = true;
        needLayout();
        engine().doomed_.emplace_back(this);
    }
}

void Node::destroyChildren() {
    for (const auto& child : children_) {
        child->destroy();
    }
}

void Node::forEachComponent(const std::function<void(Component&)>& visit) {
    // Listed first, because a visitor may move nodes about. Nothing is freed before the end of the frame.
    std::vector<Component*> all;
    for (std::vector<const Node*> pending{this}; !pending.empty();) {
        const Node* node = pending.back();
        pending.pop_back();
        for (const auto& component : node->components_) {
            all.push_back(component.get());
        }
        // Children are pushed last to first, so that they are popped in order: a node's components
        // come before its children's, and the first child's tree before the second's.
        for (std::size_t i = node->children_.size(); i-- > 0;) {
            pending.push_back(node->children_[i].get());
        }
    }
    for (Component* component : all) {
        visit(*component);
    }
}

void Node::retire() {
    // Deactivating first brings onDisable before onDestroy. The handles expire only after every
    // onDestroy, so that those calls can still reach the tree.
    setActive(false);
    forEachComponent([](Component& component) { guarded("onDestroy", [&] { component.onDestroy(); }); });
    expireTree();
}

void Node::expireTree() {
    expire();
    for (const auto& component : components_) {
        component->expire();
    }
    for (const auto& child : children_) {
        child->expireTree();
    }
}

Component& Node::attach(std::unique_ptr<Component> owned) {
    Component& component = *components_.emplace_back(std::move(owned));
    component.node_ = this;
    needLayout();
    // While onCreate runs, created_ is still false, so a setEnabled there only records the switch.
    // refreshLive then calls onEnable with the parts already built.
    guarded("onCreate", [&] { component.onCreate(); });
    component.created_ = true;
    component.refreshLive();
    return component;
}

// Flags

Node& Node::setActive(bool active) {
    if (change(active_, active)) {
        needLayout();
        refreshActive();
    }
    return *this;
}

void Node::refreshActive() {
    const bool activeInTree = active_ && (!parent_ || parent_->activeInTree_);
    if (activeInTree == activeInTree_) {
        return;
    }
    // Every flag is set before any handler runs, so that handlers see the whole tree as it now is.
    for (std::vector<Node*> pending{this}; !pending.empty();) {
        Node* node = pending.back();
        pending.pop_back();
        node->activeInTree_ = activeInTree;
        for (const auto& child : node->children_) {
            // A child that is itself inactive already has a false activeInTree_, as has all below
            // it, so its tree needs no visit.
            if (child->active_) {
                pending.push_back(child.get());
            }
        }
    }
    forEachComponent([](Component& component) {
        // live_ still holds the state from before the change here. Routines stop because the node
        // went inactive; a component that is merely switched off keeps them.
        if (component.live_ && !component.node_->activeInTree_) {
            component.stopRoutines();
        }
        component.refreshLive();
    });
}

Node& Node::setHidden(bool hidden) {
    if (std::exchange(hidden_, hidden) != hidden) {
        engine().requestRedraw();
    }
    return *this;
}

Node& Node::setAlpha(float alpha) {
    change(alpha_, std::clamp(alpha, 0.0f, 1.0f));
    return *this;
}

Node& Node::setTouchable(bool touchable) {
    touchable_ = touchable;
    return *this;
}

Node& Node::setClipping(bool clipping) {
    change(clipping_, clipping);
    return *this;
}

Node& Node::setIgnoresLayout(bool ignores) {
    ignoresLayout_ = ignores;
    needLayout();
    return *this;
}

// Placing

Node& Node::place(Vec2 anchor, Vec2 offset, Vec2 size) {
    // The size comes last because setSize subtracts the span of the anchors, which must be set by
    // then.
    return setAnchor(anchor).setPivot(anchor).setOffset(offset).setSize(size);
}

Node& Node::place(Vec2 anchor, Vec2 offset) {
    return place(anchor, offset, size());
}

Node& Node::stretch(Insets insets) {
    return setAnchors(Anchor::BottomLeft, Anchor::TopRight).setInsets(insets);
}

Node& Node::dockTop(float height, float offset, float sideMargin) {
    setAnchors(Anchor::TopLeft, Anchor::TopRight).setPivot(Anchor::Top).setOffset({0, -offset});
    // With the anchors at both sides, the extra width adds to the parent's: in a parent 800 wide,
    // a side margin of 20 gives -40 and a width of 760.
    setExtraSize({-2 * sideMargin, height});
    return *this;
}

Node& Node::dockBottom(float height, float offset, float sideMargin) {
    setAnchors(Anchor::BottomLeft, Anchor::BottomRight).setPivot(Anchor::Bottom).setOffset({0, offset});
    setExtraSize({-2 * sideMargin, height});
    return *this;
}

Node& Node::setAnchors(Vec2 min, Vec2 max) {
    // Both are set before the test, since a short-circuit on the first would leave the second
    // unset.
    const bool minChanged = change(anchorMin_, min);
    if (change(anchorMax_, max) || minChanged) {
        sizeChanged();
    }
    return *this;
}

Node& Node::setPivot(Vec2 pivot) {
    if (change(pivot_, pivot)) {
        needLayout();
    }
    return *this;
}

Node& Node::setOffset(Vec2 offset) {
    change(offset_, offset);
    return *this;
}

Node& Node::setInsets(Insets insets) {
    // With insets of 10 left and 20 right, the extra width is -30; at a pivot of 0.5 the offset is
    // 10 - 15 = -5. The offset uses the new extra size and the present pivot, so both must be set
    // first.
    setExtraSize({-insets.left - insets.right, -insets.bottom - insets.top});
    return setOffset(Vec2{insets.left, insets.bottom} + extraSize_ * pivot_);
}

Insets Node::insets() const {
    const Vec2 low = offset_ - extraSize_ * pivot_;
    const Vec2 high = low + extraSize_;
    return {.left = low.x, .top = -high.y, .right = -high.x, .bottom = low.y};
}

void Node::setExtraSize(Vec2 extraSize) {
    if (change(extraSize_, extraSize)) {
        sizeChanged();
    }
}

Node& Node::setSize(Vec2 size) {
    // Only the difference from the anchors' span is stored: a width of 200 over a span of 300 is
    // kept as -100, and a parent that grows by 50 makes the node 250 wide.
    setExtraSize(size - anchorSpan());
    return *this;
}

Node& Node::setWidth(float width) {
    setExtraSize({width - anchorSpan().x, extraSize_.y});
    return *this;
}

Node& Node::setHeight(float height) {
    setExtraSize({extraSize_.x, height - anchorSpan().y});
    return *this;
}

Vec2 Node::anchorSpan() const {
    // Anchors that coincide span nothing, which spares a walk up through the parents' sizes.
    return parent_ && anchorMin_ != anchorMax_ ? parent_->size() * (anchorMax_ - anchorMin_) : Vec2{};
}

Vec2 Node::anchorPoint() const {
    if (!parent_) {
        return {};
    }
    // Measured from the parent's pivot, the origin of its space: anchors at 1 in a parent 200 wide
    // with its pivot at 0.5 lie at 100.
    const Vec2 fromPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
    return fromPivot == Vec2{} ? Vec2{} : parent_->size() * fromPivot;
}

Vec2 Node::size() const {
    return anchorSpan() + extraSize_;
}

Rect Node::rect() const {
    const Vec2 extent = size();
    return {-extent.x * pivot_.x, -extent.y * pivot_.y, extent.x, extent.y};
}

Node& Node::setPosition(Vec2 position) {
    return setOffset(position - anchorPoint());
}

Vec2 Node::position() const {
    return anchorPoint() + offset_;
}

Node& Node::setScale(Vec2 scale) {
    change(scale_, scale);
    return *this;
}

Node& Node::setRotation(float degrees) {
    change(rotation_, degrees);
    return *this;
}

Node& Node::setWorldPosition(Vec2 position) {
    return setPosition(parent_ ? parent_->toLocal(position) : position);
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

// Layout

void Node::needLayout() {
    // Goes all the way up even past marked nodes, because an inactive node keeps its mark while
    // its ancestors clear theirs. Stopping early would leave a gap that layoutNow does not cross.
    for (Node* node = this; node; node = node->parent_) {
        node->needsLayout_ = true;
    }
}

void Node::sizeChanged() {
    needLayout();
    for (const auto& child : children_) {
        // Only a child whose anchors lie apart takes its size from this node, so the others and
        // their trees keep theirs.
        if (child->anchorMin_ != child->anchorMax_) {
            child->sizeChanged();
        }
    }
}

void Node::layoutNow() {
    // An inactive node keeps its mark and is laid out once it is active again.
    if (!needsLayout_ || !active_) {
        return;
    }
    // Components go before children, so that children are laid out with the sizes set here. Both
    // loops go by index because a layout may add to the lists.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.enabled_ && component.created_) {
            guarded("layout", [&] { component.layout(); });
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->layoutNow();
    }
    // Cleared last: what the layouts above changed below this node has been dealt with.
    needsLayout_ = false;
}

}  // namespace pellow
