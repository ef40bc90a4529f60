/*
 * Measures what a dialog draws and then scales and places it within the free part of the screen.
 * Measure works in the content's own space, and Fit takes that rectangle together with pixel
 * limits, which it converts to the parent's space.
 */
#include "ui/completion/CompletionScreenIOSLayout.h"

#include <optional>

#include "engine/scene/Engine.h"
#include "engine/widgets/Graphic.h"

namespace pellow::CompletionScreenIOSLayout {
namespace {

constexpr float Padding = 64;
/// Leaves room for the overshoot of a pop-in.
constexpr float Swell = 1.1F;

// Grows the extent by each active descendant's graphic. A shadow adds nothing itself, but its
// children are still visited.
void gather(const Node& node, const Transform& toContent, std::optional<Rect>& extent) {
    if (node.get<Graphic>() && node.name() != "ShadowImg") {
        const Rect own = toContent.bounds(node.rect());
        const Rect all = extent.value_or(own);
        extent = Rect::between({std::min(all.x, own.x), std::min(all.y, own.y)},
                               {std::max(all.max().x, own.max().x), std::max(all.max().y, own.max().y)});
    }
    for (const auto& child : node.children()) {
        if (child->active()) {
            gather(*child, toContent * child->localTransform(), extent);
        }
    }
}

}  // namespace

Rect Measure(const Node& content) {
    std::optional<Rect> extent;
    gather(content, {}, extent);
    return extent.value_or(content.rect());
}

void Fit(Node& content, const Rect& bounds, const Rect& safeArea, float bannerTopPixels) {
    const Node* parent = content.parent();
    // Without a parent, a place in the scene or a drawn height there is nothing to fit against,
    // and the content stays as it is.
    if (!parent || !content.isWithin(engine().root()) || bounds.height <= 0) {
        return;
    }
    const Viewport& viewport = engine().viewport();
    const auto toParent = [&](Vec2 pixel) {
        return parent->toLocal((pixel - viewport.screenSize() / 2) / viewport.scaleFactor());
    };
    const Rect room = parent->rect().intersection(
        Rect::between(toParent({safeArea.x, std::max(safeArea.y, bannerTopPixels)}), toParent(safeArea.max())));
    if (room.width <= Padding || room.height <= Padding) {
        return;
    }
    const float scale = std::min(
        {1.0F, (room.width - Padding) / (bounds.width * Swell), (room.height - Padding) / (bounds.height * Swell)});
    // The scale works about the content's origin, so the offset of the bounds shrinks with it.
    // With a room centre at y 100, a bounds centre at 50 and a scale of 0.8, the position is 60,
    // and 60 + 40 gives 100.
    content.setScale(scale).setPosition(room.center() - bounds.center() * scale);
}

}  // namespace pellow::CompletionScreenIOSLayout
