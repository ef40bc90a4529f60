#include "drive/Bands.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/Sight.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Drawing.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/board/BoardView.h"
#include "ui/kit/Frames.h"
#include "ui/social/GiftListViewManager.h"
#include "ui/social/ListViewManager.h"
#include "ui/tournament/MazeView.h"

namespace pellow {
namespace {

/// What lies over the foot of a screen in every scene that has it. The name alone is not enough, for a ribbon or a pill
/// higher up may be called so too: a floor stands on the window's foot.
bool isFloor(const SeenNode& seen, const Rect& canvas) {
    const std::string& name = seen.name();
    return (name == "Banner" || name == "BottomPanel" || name == "BottomBanner") && seen.rect.y <= canvas.y + 1;
}

/// A list of rows takes the height it is given, and what it leaves empty is its own, be it one that holds only the rows
/// in view or the pool of a ranking. So does a column that scrolls because it holds more than it shows, and the area in
/// whose middle an empty list says that it is empty.
bool takesItsHeight(const Node& node) {
    if (node.get<RecyclingList>() || node.get<kit::RowList>() || node.get<ListViewManager>() ||
        node.get<GiftListViewManager>()) {
        return true;
    }
    if (const ScrollView* view = node.get<ScrollView>()) {
        return view->content().height() > node.height() + 1;
    }
    return std::ranges::any_of(
        node.children(), [](const auto& child) { return child->active() && child->template get<kit::EmptyState>(); });
}

bool drawsSomething(const Node& node) {
    if (takesItsHeight(node) || node.get<Drawing>() || node.get<BoardView>() || node.get<MazeView>()) {
        return true;
    }
    if (const Text* text = node.get<Text>()) {
        return !text->plainText().empty() && text->alpha() > 0.01F;
    }
    const Graphic* graphic = node.get<Graphic>();
    if (const Box* box = dynamic_cast<const Box*>(graphic); box && box->outlineWidth() > 0) {
        return true;
    }
    return graphic && graphic->alpha() > 0.01F;
}

/// The height that a part covers, in world space, where y grows upward.
struct Part {
    float low;
    float high;
    std::string name;
};

/// What a part covers: a text only the height of its lines, since its node may reach far beyond them.
Rect coveredBy(const SeenNode& seen) {
    if (const Text* text = seen.node->get<Text>()) {
        return seen.node->worldTransform().bounds(text->textBounds()).intersection(seen.rect);
    }
    return seen.rect;
}

std::string nameOf(const SeenNode& seen) {
    const std::string text = seen.text();
    return text.empty() ? seen.name() : "'" + text + "'";
}

/// Whether it hides all that is drawn before it, as a full screen's background hides the scene it opens over.
bool coversTheWindow(const SeenNode& one, const Rect& canvas) {
    const Graphic* graphic = one.node->get<Graphic>();
    return graphic && graphic->alpha() > 0.99F && one.rect.width >= canvas.width - 1 &&
           one.rect.height >= canvas.height - 1;
}

/// A flat colour over the whole window through which what lies beneath shows, dimmed.
bool dimsTheWindow(const SeenNode& one, const Rect& canvas) {
    const Box* box = dynamic_cast<const Box*>(one.node->get<Graphic>());
    return box && box->alpha() > 0.01F && box->alpha() <= 0.99F && one.rect.width >= canvas.width - 1 &&
           one.rect.height >= canvas.height - 1;
}

/// Whether what shows is a dialog: cards narrower than the window over a screen that they dim. It is told by what it
/// is, not by what its parts are called, for a page may name its body as the kit names a dialog's card. A page that
/// lets what it covers show faintly through its background, as a developer's page does, spans the window with its bars.
bool isDialog(const std::vector<SeenNode>& seen, const Rect& canvas) {
    std::vector<const Node*> floors;
    for (const SeenNode& one : seen) {
        if (isFloor(one, canvas)) {
            floors.push_back(one.node);
        }
    }
    const auto dim = std::ranges::find_if(seen.rbegin(), seen.rend(),
                                          [&](const SeenNode& one) { return dimsTheWindow(one, canvas); });
    if (dim == seen.rend()) {
        return false;
    }
    bool card = false;
    for (const SeenNode& one : std::ranges::subrange(dim.base(), seen.end())) {
        const Graphic* graphic = one.node->get<Graphic>();
        const bool onFloor =
            std::ranges::any_of(floors, [&](const Node* f) { return one.node == f || one.node->isWithin(*f); });
        if (!dynamic_cast<const Box*>(graphic) || graphic->alpha() <= 0.99F || one.node->isWithin(*dim->node) ||
            onFloor) {
            continue;
        }
        if (one.rect.width >= canvas.width - 1) {
            return false;
        }
        card = true;
    }
    return card;
}

/// What shows in the window: what a full screen covers, such as the tab bar and the parts of the scene beneath it,
/// shows nothing of the screen's bands.
std::vector<SeenNode> shownNodes(const Rect& canvas) {
    std::vector<SeenNode> seen = seenNodes();
    const auto front = std::ranges::find_if(seen.rbegin(), seen.rend(),
                                            [&](const SeenNode& one) { return coversTheWindow(one, canvas); });
    if (front != seen.rend()) {
        seen.erase(seen.begin(), std::prev(front.base()));
    }
    return seen;
}

}  // namespace

bool showsADialog() {
    const Rect canvas = engine().canvas().worldRect();
    return isDialog(shownNodes(canvas), canvas);
}

BandFaults bandFaults(float most) {
    const Rect canvas = engine().canvas().worldRect();
    const std::vector<SeenNode> seen = shownNodes(canvas);
    if (isDialog(seen, canvas)) {
        return {};
    }
    float floor = canvas.y;
    std::vector<const Node*> floors;
    for (const SeenNode& one : seen) {
        if (isFloor(one, canvas)) {
            floor = std::max(floor, one.rect.max().y);
            floors.push_back(one.node);
        }
    }
    std::vector<Part> parts;
    std::vector<const Node*> lists;
    for (const SeenNode& one : seen) {
        if (takesItsHeight(*one.node)) {
            lists.push_back(one.node);
        }
    }
    for (const SeenNode& one : seen) {
        const bool inList =
            std::ranges::any_of(lists, [&](const Node* l) { return one.node != l && one.node->isWithin(*l); });
        if (inList) {
            continue;
        }
        const bool onFloor = std::ranges::any_of(floors, [&](const Node* f) { return one.node->isWithin(*f); });
        // A background covers the whole height and shows nothing of where the content ends.
        const bool background = one.rect.height >= canvas.height - 1;
        if (onFloor || background || isFloor(one, canvas) || !drawsSomething(*one.node)) {
            continue;
        }
        // Only what shows above the floor.
        const Rect covered = coveredBy(one);
        if (!covered.empty() && covered.max().y > floor) {
            parts.push_back({std::max(covered.y, floor), covered.max().y, nameOf(one)});
        }
    }
    BandFaults faults;
    if (parts.empty()) {
        return faults;
    }
    // Down the screen from the window's top, which a screen's header covers: a part whose top lies lower than all that
    // is above it reaches down to leaves a band over it. Parts side by side, and what lies inside a card, overlap and
    // so leave none.
    std::ranges::sort(parts, std::greater{}, &Part::high);
    const std::string top = "the top";
    float reach = canvas.max().y;
    const std::string* above = &top;
    for (const Part& part : parts) {
        if (reach - part.high > most) {
            faults.between.push_back(
                fmt::format("a band of {:.0f} units lies between {} and {}", reach - part.high, *above, part.name));
        }
        if (part.low < reach) {
            reach = part.low;
            above = &part.name;
        }
    }
    if (reach - floor > most) {
        faults.atFoot.push_back(
            fmt::format("a band of {:.0f} units lies between {} and the foot", reach - floor, *above));
    }
    return faults;
}

}  // namespace pellow
