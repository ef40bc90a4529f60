#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace pellow {

/// Points of a rectangle, as fractions of its size: for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
};

/// A rectangle in the scene's tree, with children and components. Later children are drawn in front of earlier ones.
///
/// Lengths are canvas units and y points up. A node's local space has its origin at the pivot. The node hangs from its
/// anchors in the parent's rectangle, and stretches with the parent along an axis on which the two anchors differ.
/// A new node is 100 by 100, in the centre of its parent.
class Node : public Owner {
public:
    explicit Node(std::string name);
    ~Node();

    const std::string& name() const { return name_; }
    Node& setName(std::string name);

    // The tree

    Node& addChild(std::string name = {});
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(index); }
    /// The first descendant with this name, active or not.
    Node* find(std::string_view name) const;
    bool isWithin(const Node& ancestor) const;
    /// Moves the node to the front of another parent.
    Node& setParent(Node& parent, bool keepWorldPosition = false);
    int siblingIndex() const;
    Node& setSiblingIndex(int index);
    Node& bringToFront();
    Node& sendToBack() { return setSiblingIndex(0); }

    /// Takes effect at the end of the frame, so a handler may destroy its own node.
    void destroy();
    void destroyChildren();
    bool doomed() const { return doomed_; }

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::unique_ptr<Component>(std::make_unique<T>(std::forward<Args>(args)...))));
    }
    /// Adds a named child that holds one component, and answers the component.
    template <class T, class... Args>
    T& spawn(std::string name, Args&&... args) {
        return addChild(std::move(name)).add<T>(std::forward<Args>(args)...);
    }
    Component& attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a T, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    /// The same for this node and then its descendants, active or not.
    template <class T>
    T* getInChildren() const {
        T* match = get<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i) {
            match = children_[i]->getInChildren<T>();
        }
        return match;
    }
    /// The same for this node and then its ancestors.
    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }

    // Flags; each holds for the descendants as well

    /// An inactive node is not updated, drawn, touched or laid out, and its components' routines end.
    Node& setActive(bool active);
    bool active() const { return active_; }
    bool activeInTree() const { return activeInTree_; }
    /// A hidden node goes on running, but is not drawn or touched, and its changes ask for no new frame.
    Node& setHidden(bool hidden);
    bool hidden() const { return hidden_; }
    bool hiddenInTree() const { return hidden_ || (parent_ && parent_->hiddenInTree()); }
    Node& setAlpha(float alpha);
    float alpha() const { return alpha_; }
    /// When false, touches pass through as if the node were not there.
    Node& setTouchable(bool touchable);
    bool touchable() const { return touchable_; }
    /// Cuts off drawing and touches outside the node's rectangle.
    Node& setClipping(bool clipping);
    bool clipping() const { return clipping_; }
    /// Keeps the node out of its parent's row, column or grid.
    Node& setIgnoresLayout(bool ignores);
    bool ignoresLayout() const { return ignoresLayout_; }

    // Placing

    /// Puts the node's own point `anchor` at `offset` from the same point of the parent:
    /// `place(Anchor::TopRight, {-48, -48}, {120, 120})` is a square in the top right corner.
    Node& place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// The same, keeping the size.
    Node& place(Vec2 anchor, Vec2 offset = {});
    /// Fills the parent.
    Node& stretch(Insets insets = {});
    /// Spans the parent's width, `offset` below its top edge or above its bottom edge.
    Node& dockTop(float height, float offset = 0, float sideMargin = 0);
    Node& dockBottom(float height, float offset = 0, float sideMargin = 0);

    Node& setAnchors(Vec2 min, Vec2 max);
    Node& setAnchor(Vec2 anchor) { return setAnchors(anchor, anchor); }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Node& setPivot(Vec2 pivot);
    Vec2 pivot() const { return pivot_; }
    /// The pivot's distance from the anchors.
    Node& setOffset(Vec2 offset);
    Vec2 offset() const { return offset_; }
    /// How far the node's edges lie inside its anchors.
    Node& setInsets(Insets insets);
    Insets insets() const;

    Node& setSize(Vec2 size);
    Node& setWidth(float width);
    Node& setHeight(float height);
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// The node's rectangle in its own space.
    Rect rect() const;

    /// The pivot in the parent's space, whatever the anchors.
    Node& setPosition(Vec2 position);
    Node& setX(float x) { return setPosition({x, position().y}); }
    Node& setY(float y) { return setPosition({position().x, y}); }
    Vec2 position() const;
    Node& setScale(Vec2 scale);
    Node& setScale(float scale) { return setScale({scale, scale}); }
    Vec2 scale() const { return scale_; }
    /// Degrees, anticlockwise.
    Node& setRotation(float degrees);
    float rotation() const { return rotation_; }

    /// World space is the canvas: the origin is the centre of the window.
    Node& setWorldPosition(Vec2 position);
    Vec2 worldPosition() const { return worldTransform().origin; }
    Rect worldRect() const { return worldTransform().bounds(rect()); }
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Transform localTransform() const { return Transform::of(position(), scale_, rotation_); }
    Transform worldTransform() const;

    /// Lays out now what would be laid out at the end of the frame, so that sizes can be read.
    void layoutNow();

private:
    friend class Component;
    friend class Engine;

    template <class T>
    bool change(T& field, const T& value);
    Vec2 anchorPoint() const;
    Vec2 anchorSpan() const;
    void setExtraSize(Vec2 extraSize);
    void needLayout();
    void sizeChanged();
    void refreshActive();
    std::unique_ptr<Node> detach();
    /// Visits this node and its descendants, parents first. The visitor may add nodes and components.
    void forEachComponent(const std::function<void(Component&)>& visit);
    /// Makes the last calls on every component of the tree and drops what they own.
    void retire();
    void expireTree();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 anchorMin_ = Anchor::Center;
    Vec2 anchorMax_ = Anchor::Center;
    Vec2 pivot_ = Anchor::Center;
    Vec2 offset_;
    Vec2 extraSize_{100, 100};  // The size beyond the span of the anchors.
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float alpha_ = 1;

    bool active_ = true;
    bool activeInTree_ = true;
    bool hidden_ = false;
    bool touchable_ = true;
    bool clipping_ = false;
    bool ignoresLayout_ = false;
    bool needsLayout_ = true;
    bool doomed_ = false;
};

}  // namespace pellow
