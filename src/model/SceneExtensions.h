#pragma once

#include <type_traits>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"

namespace pellow {

/// The components of a node that implement the interface T, in order.
template <class T>
std::vector<T*> GetInterfaces(const Node& node) {
    static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
    std::vector<T*> found;
    for (const auto& component : node.components()) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

/// The same over the node and its active descendants.
template <class T>
std::vector<T*> GetInterfacesInChildren(const Node& node) {
    std::vector<T*> found = GetInterfaces<T>(node);
    for (const auto& child : node.children()) {
        if (child->active()) {
            const std::vector<T*> below = GetInterfacesInChildren<T>(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

template <class T>
std::vector<T*> GetClassesInChildren(const Node& node) {
    return GetInterfacesInChildren<T>(node);
}

/// The first of them, or null.
template <class T>
T* GetInterface(const Node& node) {
    const std::vector<T*> found = GetInterfaces<T>(node);
    return found.empty() ? nullptr : found.front();
}

template <class T>
T* GetInterfaceInChildren(const Node& node) {
    const std::vector<T*> found = GetInterfacesInChildren<T>(node);
    return found.empty() ? nullptr : found.front();
}

namespace DataTypeExtension {

/// Scrolls down from the top by as much as the target lies above its anchor, within the content.
inline void ScrollToSelectedItem(ScrollView& scrollView, const Node& target) {
    scrollView.scrollTo(target.offset().y);
}

/// Where the content must lie for this child to be at the view's origin.
inline Vec2 GetSnapToPositionToBringChildIntoView(ScrollView& scrollView, const Node& child) {
    scrollView.node().layoutNow();
    return -child.position();
}

}  // namespace DataTypeExtension

namespace Utillites {

/// An empty picture when the file is missing or holds none.
inline Picture LoadPNG(const Path& filePath) {
    return Picture::fromFile(filePath);
}

/// Adds a node to the scene that holds a new T. Like a Singleton, T gives its `Name`, which the node takes.
template <class T>
T& CreateNodeWith() {
    return engine().canvas().spawn<T>(T::Name);
}

}  // namespace Utillites

}  // namespace pellow
