/*
 * Walks the engine's live node tree from the root, and keeps the nodes that have some part in
 * view, each with its visible and its uncut rectangle. The tap searches and the fault lists each
 * take such a list afresh, so their answers hold for the moment of the call. The entries point at
 * the nodes without owning them, so a list must not be used once the tree has changed. Rectangles
 * are in canvas units, and only tap points and pixel rectangles go through the viewport to window
 * pixels.
 */
#include "drive/Sight.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Text.h"
#include "ui/board/BoardView.h"
#include "ui/kit/Gauges.h"

namespace pellow {
namespace {

constexpr float Invisible = 0.01F;

// Goes depth first and adds a parent before its children, an order that the tap search relies on.
// Alpha multiplies on the way down: a node at 0.1 within one at 0.05 comes to 0.005, below the
// threshold, and is dropped with its whole subtree.
void collect(Node& node, const Transform& parentToWorld, Rect clip, float alpha, std::vector<SeenNode>& seen) {
    alpha *= node.alpha();
    if (!node.active() || node.hidden() || alpha < Invisible) {
        return;
    }
    const Transform toWorld = parentToWorld * node.localTransform();
    const Rect shown = toWorld.bounds(node.rect()).intersection(clip);
    if (!shown.empty()) {
        seen.push_back({&node, shown, toWorld.bounds(node.rect())});
    } else if (node.clipping()) {
        // Children may lie outside their parent's rectangle, so a node that is itself out of view
        // ends the descent only if it clips them.
        return;
    }
    for (const auto& child : node.children()) {
        collect(*child, toWorld, node.clipping() ? shown : clip, alpha, seen);
    }
}

const Text* shownText(const Node& node) {
    const Text* text = node.get<Text>();
    return text && text->isLive() && text->alpha() >= Invisible ? text : nullptr;
}

// The caption has to equal the whole text of the node or of one below it; a part of a text does
// not match.
bool reads(const Node& node, std::string_view caption) {
    if (const Text* text = shownText(node); text && text->plainText() == caption) {
        return true;
    }
    return std::any_of(node.children().begin(), node.children().end(),
                       [&](const auto& child) { return child->active() && reads(*child, caption); });
}

}  // namespace

const std::string& SeenNode::name() const {
    return node->name();
}

std::string SeenNode::text() const {
    const Text* text = shownText(*node);
    return text ? text->plainText() : "";
}

bool SeenNode::hasCaption(std::string_view caption) const {
    return reads(*node, caption);
}

// A spot counts only if the hit test there answers this very touchable, so a button under another
// one has no tap point. When just its centre is covered, a spot nearer an edge may still do: on a
// visible width of 200, the second spot is 30 units in.
std::optional<Vec2> SeenNode::tapPoint() const {
    const auto* touchable = node->get<Touchable>();
    if (!touchable || !touchable->tappable()) {
        return std::nullopt;
    }
    for (const Vec2 spot : {Anchor::Center, Vec2{0.15, 0.5}, Vec2{0.85, 0.5}, Vec2{0.5, 0.9}, Vec2{0.5, 0.1}}) {
        if (Pointer::hitTest(rect.pointAt(spot)) == touchable) {
            return engine().viewport().toPixel(rect.pointAt(spot));
        }
    }
    return std::nullopt;
}

Rect SeenNode::pixelRect() const {
    const Viewport& viewport = engine().viewport();
    return Rect::between(viewport.toPixel(rect.pointAt(Anchor::TopLeft)),
                         viewport.toPixel(rect.pointAt(Anchor::BottomRight)));
}

std::vector<SeenNode> seenNodes() {
    std::vector<SeenNode> seen;
    Node& root = engine().root();
    collect(root, {}, root.rect(), 1, seen);
    return seen;
}

std::optional<Vec2> findTapPoint(std::string_view what) {
    const auto seen = seenNodes();
    // Names are tried over the whole list before any caption, so a caption never wins over a
    // tappable node of that name.
    for (const bool byName : {true, false}) {
        // Backwards, children come before their parents, so of nested touchables that hold the
        // same caption the inner one is tried first. A match without a tap point is passed over.
        for (auto one = seen.rbegin(); one != seen.rend(); ++one) {
            const bool matches =
                byName ? one->node->name() == what : one->node->get<Touchable>() && one->hasCaption(what);
            if (const auto point = matches ? one->tapPoint() : std::nullopt) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> textFaults() {
    std::vector<std::string> faults;
    for (const SeenNode& seen : seenNodes()) {
        if (const Text* text = shownText(*seen.node)) {
            // A text with both faults is reported once, as clipped.
            if (text->isClipped() || text->hasMissingGlyph()) {
                faults.push_back(
                    fmt::format("'{}' {}", text->plainText(), text->isClipped() ? "is clipped" : "lacks a glyph"));
            }
        } else if (const Icon* icon = seen.node->get<Icon>(); icon && icon->hasMissingGlyph()) {
            faults.push_back(fmt::format("There is no icon '{}'", icon->icon()));
        }
    }
    return faults;
}

namespace {

/// A line is drawn through the board's cells rather than tapping them, and a large board has to make them small.
bool onBoard(const Node& node) {
    for (const Node* up = &node; up; up = up->parent()) {
        if (up->get<BoardView>()) {
            return true;
        }
    }
    return false;
}

/// How many canvas units one of the node's own units is shown at, across and up.
Vec2 shownScale(const SeenNode& seen) {
    // The floor of 1 avoids a division by zero for a node without size. A node 200 wide that
    // covers 100 canvas units gives 0.5.
    const Vec2 own = seen.node->rect().size();
    return {seen.whole.size().x / std::max(own.x, 1.0F), seen.whole.size().y / std::max(own.y, 1.0F)};
}

}  // namespace

// Measures the uncut rectangle, so a button scrolled partly out of view does not pass for a small
// one. With a least of 80, a side of 79.6 passes and one of 79.4 is reported.
std::vector<std::string> targetFaults(float least) {
    std::vector<std::string> faults;
    for (const SeenNode& seen : seenNodes()) {
        if (!seen.tapPoint() || onBoard(*seen.node)) {
            continue;
        }
        // What a player aims at is what is drawn: a margin that takes touches around it does not show.
        const Vec2 size = seen.whole.size();
        // Half a unit of leeway, for the rounding of a size that is worked out from the window's.
        if (std::min(size.x, size.y) < least - 0.5F) {
            faults.push_back(fmt::format("'{}' is a target of {:.0f} by {:.0f}", seen.name(), size.x, size.y));
        }
    }
    return faults;
}

std::vector<std::string> badgeFaults() {
    const auto seen = seenNodes();
    const auto cut = [](const SeenNode& one) {
        // Half a unit of leeway, as for targets.
        return one.rect.width < one.whole.width - 0.5F || one.rect.height < one.whole.height - 0.5F;
    };
    std::vector<std::string> faults;
    for (const SeenNode& one : seen) {
        if (!one.node->get<kit::Badge>() || !cut(one)) {
            continue;
        }
        // A row that a list has scrolled half out of sight takes its badge with it.
        const auto marked = std::ranges::find(seen, one.node->parent(), &SeenNode::node);
        // A parent that is not in the list has no visible part of its own to compare with, so its
        // badge is passed over.
        if (marked != seen.end() && !cut(*marked)) {
            faults.push_back(fmt::format("the badge of '{}' is cut off", marked->name()));
        }
    }
    return faults;
}

std::vector<std::string> smallTextFaults(float least) {
    std::vector<std::string> faults;
    for (const SeenNode& seen : seenNodes()) {
        const Text* text = shownText(*seen.node);
        if (!text || text->plainText().empty()) {
            continue;
        }
        // Scaled nodes shrink their text too: size 40 at a vertical scale of 0.5 counts as 20.
        const float size = text->shownSize() * shownScale(seen).y;
        if (size < least - 0.5F) {
            faults.push_back(fmt::format("'{}' is shown at {:.0f} units", text->plainText(), size));
        }
    }
    return faults;
}

}  // namespace pellow
