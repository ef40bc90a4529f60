#include "drive/Bands.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/Sight.h"
#include "engine/input/Touchable.h"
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
    /// It is, or lies on, something that the player can tap now, or what stands in place of the foot's action.
    bool action = false;
    const Node* node = nullptr;
};

bool isAction(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (const auto* touchable = at->get<Touchable>();
            (touchable && touchable->tappable()) || at->get<kit::InPlaceOfTheAction>()) {
            return true;
        }
    }
    return false;
}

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

namespace {

/// What a full screen shows above its floor, highest first, and the height of the floor; none for a dialog.
struct Measured {
    std::vector<Part> parts;
    float floor = 0;
};

Measured measure() {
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
            parts.push_back({std::max(covered.y, floor), covered.max().y, nameOf(one), isAction(*one.node), one.node});
        }
    }
    std::ranges::stable_sort(parts, std::greater{}, &Part::high);
    return {std::move(parts), floor};
}

/// Down the screen from the window's top, which a screen's header covers: a part whose top lies lower than all that is
/// above it reaches down to leaves a spacing over it. Parts side by side, and what lies inside a card, overlap and so
/// leave none. Answers how far down the parts reach, and what reaches there.
template <typename Visit>
std::pair<float, std::string> walkDown(const std::vector<Part>& parts, Visit&& visit) {
    float reach = engine().canvas().worldRect().max().y;
    std::string above = "the top";
    for (const Part& part : parts) {
        if (reach > part.high) {
            visit(above, part, reach - part.high);
        }
        if (part.low < reach) {
            reach = part.low;
            above = part.name;
        }
    }
    return {reach, above};
}

}  // namespace

/// The spacings down the parts, highest first. Of those under which all can be tapped, the widest lies over the
/// foot's main action, such as a row of buttons with their captions.
std::vector<Spacing> spacingsOf(const std::vector<Part>& parts) {
    std::vector<Spacing> found;
    std::vector<std::size_t> below;
    walkDown(parts, [&](const std::string& above, const Part& part, float height) {
        found.push_back({above, part.name, height, false});
        below.push_back(static_cast<std::size_t>(&part - parts.data()));
    });
    const auto foot = std::ranges::find_if_not(parts.rbegin(), parts.rend(), &Part::action);
    const auto actions = static_cast<std::size_t>(std::distance(foot, parts.rend()));
    Spacing* over = nullptr;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (below[i] >= actions && (!over || found[i].height > over->height)) {
            over = &found[i];
        }
    }
    if (over) {
        over->overTheAction = true;
    }
    return found;
}

std::vector<Spacing> spacings() {
    Measured measured = measure();
    // The rows inside a card are measured as the cards are: what holds other parts counts only through them. The part
    // that takes what a taller window adds counts as a whole.
    std::vector<Part> wholes;
    std::erase_if(measured.parts, [&](const Part& part) {
        const Node* whole = nullptr;
        for (const Node* at = part.node; at; at = at->parent()) {
            whole = at->get<kit::TakesTheRest>() ? at : whole;
        }
        if (!whole) {
            return false;
        }
        const auto same = std::ranges::find(wholes, whole, &Part::node);
        if (same == wholes.end()) {
            wholes.push_back({part.low, part.high, whole->name(), part.action, whole});
        } else {
            same->low = std::min(same->low, part.low);
            same->high = std::max(same->high, part.high);
        }
        return true;
    });
    std::erase_if(measured.parts, [&](const Part& holder) {
        return std::ranges::any_of(measured.parts, [&](const Part& part) {
            return part.node != holder.node && part.node->isWithin(*holder.node);
        });
    });
    std::ranges::move(wholes, std::back_inserter(measured.parts));
    std::ranges::stable_sort(measured.parts, std::greater{}, &Part::high);
    return spacingsOf(measured.parts);
}

std::vector<std::string> widenedSpacings(const std::vector<Spacing>& made, const std::vector<Spacing>& taller,
                                         float most) {
    std::vector<std::string> faults;
    std::vector<bool> used(made.size(), false);
    for (const Spacing& now : taller) {
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (used[i] || made[i].above != now.above || made[i].below != now.below) {
                continue;
            }
            used[i] = true;
            if (!now.overTheAction && now.height > made[i].height + most) {
                faults.push_back(fmt::format("the gap between {} and {} widens from {:.0f} to {:.0f} units", now.above,
                                             now.below, made[i].height, now.height));
            }
            break;
        }
    }
    return faults;
}

BandFaults bandFaults(float most, float gathered) {
    const Measured measured = measure();
    BandFaults faults;
    if (measured.parts.empty()) {
        return faults;
    }
    for (const Spacing& spacing : spacingsOf(measured.parts)) {
        if (spacing.height > most + (spacing.overTheAction ? gathered : 0)) {
            faults.between.push_back(fmt::format("a band of {:.0f} units lies between {} and {}", spacing.height,
                                                 spacing.above, spacing.below));
        }
    }
    const auto [reach, above] = walkDown(measured.parts, [](const std::string&, const Part&, float) {});
    if (reach - measured.floor > most + gathered) {
        faults.atFoot.push_back(
            fmt::format("a band of {:.0f} units lies between {} and the foot", reach - measured.floor, above));
    }
    return faults;
}

}  // namespace pellow
