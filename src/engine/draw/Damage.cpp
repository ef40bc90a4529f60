/*
 * Compares the triangles that a node adds to a draw list with those it added to the list before,
 * and turns the differences into a few rectangles and one figure for motion. A frame runs from
 * begin through enter, drawn, the children and leave for the painted nodes, to finish. Records
 * hold positions in the lists rather than copies, so the list before is read again while this one
 * is painted. A stack of open records lets leave pass what a subtree covers up to its parent. At
 * the end, finish compares the two sets of records and then swaps them, so that this frame becomes
 * the one to compare with.
 */
#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

namespace pellow {
namespace {

/// More areas than this are merged, the pair that grows least first: each costs a pass over the draw list.
constexpr std::size_t MostAreas = 6;
/// Two areas are drawn as one when that covers little more than the two.
constexpr float MergeSlack = 1.25F;
/// The motion of a frame in which more than positions changed.
constexpr float Everywhere = std::numeric_limits<float>::infinity();

// Vertices are compared as they lie in memory, so they must hold no padding whose bytes could differ.
static_assert(sizeof(Vertex) == sizeof(Vec2) + sizeof(Color) + sizeof(Vec2));

/// A run of a node's indices that lies in one batch.
struct Run {
    // Points into the list's own batches, so a run is good only until a batch is added there.
    const Batch* batch = nullptr;
    // Positions in the list's indices; `end` is one past the last.
    int start = 0;
    int end = 0;
};

/// The runs of the indices from `firstIndex` to `endIndex`, which begin in the batch `firstBatch`.
class Runs {
public:
    // `firstBatch` may lie before the batch that the indices really begin in, but not after it.
    // Indices 90 to 150 in batches that begin at 0 and 120 come out as two runs, 90 to 120 and 120
    // to 150.
    Runs(const DrawList& list, int firstBatch, int firstIndex, int endIndex)
        : list_(list), batch_(static_cast<std::size_t>(firstBatch)), firstIndex_(firstIndex), endIndex_(endIndex) {}

    /// The next run that holds an index, if any is left.
    bool next(Run& run) {
        for (; batch_ < list_.batches.size(); ++batch_) {
            const Batch& batch = list_.batches[batch_];
            const int batchEnd = batch_ + 1 < list_.batches.size() ? list_.batches[batch_ + 1].firstIndex
                                                                   : static_cast<int>(list_.indices.size());
            // A batch that ends at or before the first index gives a start that is not below its
            // end, and is passed over. That happens when a node's first triangle opened a new
            // batch after enter had noted the one before.
            run = {&batch, std::max(batch.firstIndex, firstIndex_), std::min(batchEnd, endIndex_)};
            // Batches are in the order of their indices, so none after this one can hold any of
            // the range.
            if (run.start >= endIndex_) {
                break;
            }
            if (run.start < run.end) {
                // Moves on before returning, or the next call would give the same run again.
                ++batch_;
                return true;
            }
        }
        return false;
    }

private:
    const DrawList& list_;
    std::size_t batch_;
    int firstIndex_;
    int endIndex_;
};

// Compares bytes, so 0 and -0 count as different, which costs no more than drawing something
// again. A count of 0 is answered first, since the positions may then lie just past the end of the
// vectors.
template <class T>
bool sameValues(const std::vector<T>& a, int aFirst, const std::vector<T>& b, int bFirst, int count) {
    return count == 0 || std::memcmp(&a[aFirst], &b[bFirst], static_cast<std::size_t>(count) * sizeof(T)) == 0;
}

// An empty rectangle adds nothing. Without these two cases one at 0, 0 would stretch the result to
// the top left corner.
Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    return Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)});
}

float areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.width * rect.height;
}

/// Out to whole pixels, with one more for the smoothing of edges, and within the frame.
Rect wholePixels(const Rect& rect, const Rect& frame) {
    // An extent from 10.3 to 20.6 becomes 9 to 22.
    const Vec2 min{std::floor(rect.x) - 1, std::floor(rect.y) - 1};
    const Vec2 max{std::ceil(rect.max().x) + 1, std::ceil(rect.max().y) + 1};
    return Rect::between(min, max).intersection(frame);
}

}  // namespace

Damage::Damage() = default;

Damage::~Damage() = default;

// Can ask for a whole frame but not take that back, so an earlier invalidate() holds until finish.
// The same list as last time cannot be compared with, since its old triangles are gone once it is
// filled anew.
void Damage::begin(const DrawList& list, Color canvasColor) {
    if (list.width != width_ || list.height != height_ || list.background != background_ ||
        canvasColor != canvasColor_ || !before_ || &list == before_) {
        whole_ = true;
    }
    width_ = list.width;
    height_ = list.height;
    background_ = list.background;
    canvasColor_ = canvasColor;
    records_.clear();
    open_.clear();
    areas_.clear();
    motion_ = 0;
    // One flag for each record of the last frame; compare takes those still unset for nodes that
    // are gone.
    seen_.assign(last_.size(), false);
    lastByNode_.clear();
    expected_ = 0;
}

// Notes where the list ends before the node draws. The end of its range is set in drawn, and its
// clip is kept because a changed clip changes what shows even where the triangles are the same.
void Damage::enter(const Node& node, int index, const DrawList& list, const Rect& clip) {
    Record& record = records_.emplace_back();
    record.node = &node;
    record.parent = node.parent();
    record.index = index;
    record.clip = clip;
    record.firstVertex = static_cast<int>(list.vertices.size());
    record.firstIndex = static_cast<int>(list.indices.size());
    // The node's first triangles may still join the batch that is open now, so the search for its
    // runs starts there; 0 when there is no batch yet.
    record.firstBatch = std::max(static_cast<int>(list.batches.size()) - 1, 0);
    // A whole frame looks nothing up, as finish will not compare it.
    record.before = whole_ ? -1 : lastOf(&node);
    // A position and not a pointer, since the records may move in memory as descendants are added.
    open_.push_back(static_cast<int>(records_.size()) - 1);
}

// Must come before the children are painted, because whatever the list gained since enter is taken
// for the node's own.
void Damage::drawn(const DrawList& list) {
    Record& record = records_[open_.back()];
    record.endVertex = static_cast<int>(list.vertices.size());
    record.endIndex = static_cast<int>(list.indices.size());
    const Likeness like = record.before < 0 ? Likeness::Other : likeness(record, list, last_[record.before]);
    record.changed = like != Likeness::Same;
    // The same vertices under the same clip cover the same area, so the old bounds are taken over
    // without a walk through the vertices.
    if (!record.changed) {
        record.own = last_[record.before].own;
    } else if (record.endVertex > record.firstVertex) {
        // A node that drew nothing keeps its empty `own`.
        Vec2 min = list.vertices[record.firstVertex].position;
        Vec2 max = min;
        for (int i = record.firstVertex + 1; i < record.endVertex; ++i) {
            const Vec2 point = list.vertices[i].position;
            min = {std::min(min.x, point.x), std::min(min.y, point.y)};
            max = {std::max(max.x, point.x), std::max(max.y, point.y)};
        }
        record.own = Rect::between(min, max).intersection(record.clip);
    }
    if (record.changed) {
        // The frame's motion is the largest of any node's; a node without an earlier record makes
        // it infinite.
        motion_ = std::max(motion_, record.before < 0 ? Everywhere : movedBy(record, list, last_[record.before]));
    }
    // Narrows down the damage as far as the likeness allows: to single triangles, else to a
    // stretch of them, else to all that the node covers now and covered before.
    if (like == Likeness::OtherCorners) {
        findChangedTriangles(record, list, last_[record.before]);
    } else if (like == Likeness::Other &&
               (record.before < 0 || !findChangedRange(record, list, last_[record.before]))) {
        record.changedNow = record.own;
        record.changedBefore = record.before < 0 ? Rect{} : last_[record.before].own;
    }
    // Only its own area so far; leave widens it as the children close.
    record.tree = record.own;
}

// Compares clips and counts first, then the triangles run by run, and the vertices last. Textures
// are compared by address.
Damage::Likeness Damage::likeness(const Record& now, const DrawList& list, const Record& old) const {
    const DrawList& before = *before_;
    const int vertexCount = now.endVertex - now.firstVertex;
    if (now.clip != old.clip || vertexCount != old.endVertex - old.firstVertex ||
        now.endIndex - now.firstIndex != old.endIndex - old.firstIndex) {
        return Likeness::Other;
    }
    // Indices count from their batch's first vertex, which depends on what came before. With how far that lies from
    // the node's first vertex, they tell which of the node's vertices each triangle joins.
    Runs nowRuns(list, now.firstBatch, now.firstIndex, now.endIndex);
    Runs oldRuns(before, old.firstBatch, old.firstIndex, old.endIndex);
    Run a;
    Run b;
    while (nowRuns.next(a)) {
        if (!oldRuns.next(b) || a.batch->texture != b.batch->texture || a.batch->clip != b.batch->clip ||
            a.batch->firstVertex - now.firstVertex != b.batch->firstVertex - old.firstVertex ||
            a.end - a.start != b.end - b.start ||
            !sameValues(list.indices, a.start, before.indices, b.start, a.end - a.start)) {
            return Likeness::Other;
        }
    }
    // The frame before split the same indices into more runs.
    if (oldRuns.next(b)) {
        return Likeness::Other;
    }
    return sameValues(list.vertices, now.firstVertex, before.vertices, old.firstVertex, vertexCount)
               ? Likeness::Same
               : Likeness::OtherCorners;
}

// Counts on likeness having found as many vertices, joined alike, so that one corner number fits
// both frames.
void Damage::findChangedTriangles(Record& now, const DrawList& list, const Record& old) {
    const DrawList& before = *before_;
    const int vertexCount = now.endVertex - now.firstVertex;
    changedCorners_.assign(static_cast<std::size_t>(vertexCount), false);
    for (int i = 0; i < vertexCount; ++i) {
        changedCorners_[i] = !sameValues(list.vertices, now.firstVertex + i, before.vertices, old.firstVertex + i, 1);
    }
    // A triangle whose corners all stayed as they were paints the same pixels, over and under the same neighbours.
    constexpr float Far = std::numeric_limits<float>::max();
    // The bounds start inside out, so the first point sets them; they stay so if no triangle adds
    // a point.
    Vec2 nowMin{Far, Far};
    Vec2 nowMax{-Far, -Far};
    Vec2 oldMin = nowMin;
    Vec2 oldMax = nowMax;
    Runs runs(list, now.firstBatch, now.firstIndex, now.endIndex);
    for (Run run; runs.next(run);) {
        // Turns an index of the batch into a corner of the node. With the batch's first vertex at
        // 10 and the node's at 40, the offset is -30, and index 30 is the node's corner 0.
        const int offset = run.batch->firstVertex - now.firstVertex;
        for (int i = run.start; i + 2 < run.end; i += 3) {
            const int corners[] = {offset + list.indices[i], offset + list.indices[i + 1],
                                   offset + list.indices[i + 2]};
            // One changed corner is enough to change the whole triangle, so all three then count,
            // where they are and where they were.
            if (std::ranges::none_of(corners, [this](int corner) { return changedCorners_[corner]; })) {
                continue;
            }
            for (const int corner : corners) {
                const Vec2 here = list.vertices[now.firstVertex + corner].position;
                const Vec2 there = before.vertices[old.firstVertex + corner].position;
                nowMin = {std::min(nowMin.x, here.x), std::min(nowMin.y, here.y)};
                nowMax = {std::max(nowMax.x, here.x), std::max(nowMax.y, here.y)};
                oldMin = {std::min(oldMin.x, there.x), std::min(oldMin.y, there.y)};
                oldMax = {std::max(oldMax.x, there.x), std::max(oldMax.y, there.y)};
            }
        }
    }
    // Stays empty where the changed vertices belong to no triangle.
    const Rect changedNow = nowMin.x <= nowMax.x ? Rect::between(nowMin, nowMax) : Rect{};
    const Rect changedBefore = oldMin.x <= oldMax.x ? Rect::between(oldMin, oldMax) : Rect{};
    now.changedNow = changedNow.intersection(now.clip);
    now.changedBefore = changedBefore.intersection(old.clip);
}

// Leaves the record untouched when it returns false, so that drawn can fill in the whole areas
// instead.
bool Damage::findChangedRange(Record& now, const DrawList& list, const Record& old) {
    const DrawList& before = *before_;
    Runs nowRuns(list, now.firstBatch, now.firstIndex, now.endIndex);
    Runs oldRuns(before, old.firstBatch, old.firstIndex, old.endIndex);
    Run a;
    Run b;
    Run more;
    // The second call on each side must fail: it shows that the node lies in a single batch. A
    // node that drew nothing in either frame ends here too.
    if (now.clip != old.clip || !nowRuns.next(a) || !oldRuns.next(b) || nowRuns.next(more) || oldRuns.next(more) ||
        a.batch->texture != b.batch->texture || a.batch->clip != b.batch->clip) {
        return false;
    }
    // Indices count from here, so they can be used as they stand.
    const Vertex* nowVertices = &list.vertices[a.batch->firstVertex];
    const Vertex* oldVertices = &before.vertices[b.batch->firstVertex];
    const int* nowIndices = &list.indices[a.start];
    const int* oldIndices = &before.indices[b.start];
    const int nowCount = (a.end - a.start) / 3;
    const int oldCount = (b.end - b.start) / 3;
    // Triangles are alike when their corners are, whichever vertices hold them.
    const auto alike = [&](int i, int j) {
        for (int k = 0; k < 3; ++k) {
            if (std::memcmp(&nowVertices[nowIndices[3 * i + k]], &oldVertices[oldIndices[3 * j + k]], sizeof(Vertex)) !=
                0) {
                return false;
            }
        }
        return true;
    };
    // With 10 triangles before and 12 now, of which the first 4 and the last 5 are alike, `lead`
    // is 4 and `trail` is 5. That leaves triangles 4 to 6 of this frame and triangle 4 of the one
    // before.
    int lead = 0;
    while (lead < nowCount && lead < oldCount && alike(lead, lead)) {
        ++lead;
    }
    int trail = 0;
    // Stops at what `lead` has taken, so no triangle is counted from both ends. With 3 equal
    // triangles before and 4 now, `lead` is 3 and `trail` stays 0.
    while (trail < nowCount - lead && trail < oldCount - lead && alike(nowCount - 1 - trail, oldCount - 1 - trail)) {
        ++trail;
    }
    // Those before and after paint what they painted, in the same order, so only the ones between differ.
    const auto bounds = [](const Vertex* vertices, const int* indices, int first, int end) {
        constexpr float Far = std::numeric_limits<float>::max();
        Vec2 min{Far, Far};
        Vec2 max{-Far, -Far};
        for (int i = 3 * first; i < 3 * end; ++i) {
            const Vec2 point = vertices[indices[i]].position;
            min = {std::min(min.x, point.x), std::min(min.y, point.y)};
            max = {std::max(max.x, point.x), std::max(max.y, point.y)};
        }
        // Empty when the stretch holds no triangle, as on the old side when triangles were only
        // added.
        return min.x <= max.x ? Rect::between(min, max) : Rect{};
    };
    now.changedNow = bounds(nowVertices, nowIndices, lead, nowCount - trail).intersection(now.clip);
    now.changedBefore = bounds(oldVertices, oldIndices, lead, oldCount - trail).intersection(old.clip);
    return true;
}

// Measures along each axis rather than along the diagonal: a move by 3 and 4 pixels counts as 4.
float Damage::movedBy(const Record& now, const DrawList& list, const Record& old) const {
    const int vertexCount = now.endVertex - now.firstVertex;
    float farthest = 0;
    bool sameShape = vertexCount == old.endVertex - old.firstVertex;
    for (int i = 0; sameShape && i < vertexCount; ++i) {
        const Vertex& a = list.vertices[now.firstVertex + i];
        const Vertex& b = before_->vertices[old.firstVertex + i];
        if (a.color != b.color) {
            return Everywhere;
        }
        // The first vertex with another place in the texture ends the loop, and the edges of the
        // two areas are compared instead.
        sameShape = a.uv == b.uv;
        farthest = std::max({farthest, std::abs(a.position.x - b.position.x), std::abs(a.position.y - b.position.y)});
    }
    if (sameShape) {
        return farthest;
    }
    // A shape drawn with other triangles or glyphs, as a scaled one is, moved as far as its edges did.
    const Vec2 minMoved = Vec2{now.own.x, now.own.y} - Vec2{old.own.x, old.own.y};
    const Vec2 maxMoved = now.own.max() - old.own.max();
    // A shape that went from 10 to 20 across to 8 to 24 moved by 4.
    return std::max({std::abs(minMoved.x), std::abs(minMoved.y), std::abs(maxMoved.x), std::abs(maxMoved.y)});
}

// Closes the record that the latest open enter made, so the calls must nest. What a grandchild
// covers reaches the top through each parent in turn.
void Damage::leave() {
    const Record& record = records_[open_.back()];
    open_.pop_back();
    if (!open_.empty()) {
        Record& parent = records_[open_.back()];
        parent.tree = unite(parent.tree, record.tree);
    }
}

// Expects every record to be closed, since compare reads the finished `tree` areas. A whole frame
// gets no areas, just the flag and an infinite motion.
void Damage::finish(DrawList& list) {
    list.allChanged = whole_;
    list.motion = whole_ ? Everywhere : 0;
    if (!whole_) {
        // Must run before the motion is read, which it may still raise.
        compare();
        list.motion = std::max(list.motion, motion_);
        const Rect frame{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
        for (const Rect& area : areas_) {
            // Rounded only after merging, so that the added pixels do not sway which areas are
            // joined.
            list.changes.push_back(wholePixels(area, frame));
        }
    }
    whole_ = false;
    // The older records go back to `records_`, where begin clears them but keeps their memory.
    std::swap(last_, records_);
    before_ = &list;
}

// Gives out each old record once; if the one found is taken already, the node counts as new. Nodes
// are compared by address and not read, so one that no longer exists does no harm here.
int Damage::lastOf(const Node* node) {
    // Most nodes are painted in the same order as in the frame before, so the one after the last found is tried first.
    std::size_t found = expected_;
    if (found >= last_.size() || last_[found].node != node) {
        // Built at the first miss of a frame and kept to its end. With A, B, C, D before and A, C,
        // D now, C misses and is looked up here, and D is then found at once as the one after it.
        if (lastByNode_.empty()) {
            for (std::size_t i = 0; i < last_.size(); ++i) {
                lastByNode_.emplace_back(last_[i].node, i);
            }
            std::ranges::sort(lastByNode_);
        }
        // Paired with 0, the node sorts no later than any entry of its own, so this lands on its
        // first.
        const auto entry = std::ranges::lower_bound(lastByNode_, std::pair(node, std::size_t{0}));
        if (entry == lastByNode_.end() || entry->first != node) {
            return -1;
        }
        found = entry->second;
    }
    if (seen_[found]) {
        return -1;
    }
    seen_[found] = true;
    expected_ = found + 1;
    return static_cast<int>(found);
}

void Damage::compare() {
    for (const Record& record : records_) {
        if (record.before < 0) {
            add(record.tree);
            continue;
        }
        const Record& old = last_[record.before];
        // Another place among the siblings means another order of painting, even if nothing moved
        // on the screen. A child put in at the front therefore damages the siblings whose index it
        // shifts.
        if (old.parent != record.parent || old.index != record.index) {
            motion_ = Everywhere;
            add(old.tree);
            add(record.tree);
        } else if (record.changed) {
            add(record.changedBefore);
            add(record.changedNow);
        }
    }
    // What was not found again is gone, and uncovers what lay under it.
    for (std::size_t i = 0; i < last_.size(); ++i) {
        if (!seen_[i]) {
            motion_ = Everywhere;
            add(last_[i].tree);
        }
    }
}

// Joins the area to the first known one that it fits well with. Two squares of 10 by 10 with a gap
// of 2 have a union of 220, within 1.25 times 200, and become one; with a gap of 10 it is 300, and
// they stay apart.
void Damage::add(const Rect& area) {
    if (area.empty()) {
        return;
    }
    for (Rect& known : areas_) {
        const Rect both = unite(known, area);
        if (areaOf(both) <= MergeSlack * (areaOf(known) + areaOf(area))) {
            known = both;
            return;
        }
    }
    areas_.push_back(area);
    // One area is added per call, so there is at most one too many and one merge is enough.
    while (areas_.size() > MostAreas) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        float leastGrowth = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < areas_.size(); ++a) {
            for (std::size_t b = a + 1; b < areas_.size(); ++b) {
                // Negative where the two overlap by more than their union wastes, so such pairs go
                // first.
                const float growth = areaOf(unite(areas_[a], areas_[b])) - areaOf(areas_[a]) - areaOf(areas_[b]);
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        areas_[bestA] = unite(areas_[bestA], areas_[bestB]);
        // `bestB` lies after `bestA`, so erasing it does not move the merged one.
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

}  // namespace pellow
