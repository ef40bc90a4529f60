#include "engine/draw/Damage.h"

#include <algorithm>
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

/// FNV-1a over 64 bits, a word at a time: it only has to notice that something changed.
class Hasher {
public:
    template <class T>
    void add(const T& value) {
        std::uint32_t words[(sizeof(T) + 3) / 4] = {};
        std::memcpy(words, &value, sizeof(T));
        for (const std::uint32_t word : words) {
            hash_ = (hash_ ^ word) * 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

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
    const Vec2 min{std::floor(rect.x) - 1, std::floor(rect.y) - 1};
    const Vec2 max{std::ceil(rect.max().x) + 1, std::ceil(rect.max().y) + 1};
    return Rect::between(min, max).intersection(frame);
}

}  // namespace

Damage::Damage() = default;

Damage::~Damage() = default;

void Damage::begin(const DrawList& list, Color canvasColor) {
    if (list.width != width_ || list.height != height_ || list.background != background_ ||
        canvasColor != canvasColor_) {
        whole_ = true;
    }
    width_ = list.width;
    height_ = list.height;
    background_ = list.background;
    canvasColor_ = canvasColor;
    records_.clear();
    open_.clear();
    areas_.clear();
}

void Damage::enter(const Node& node, int index, const DrawList& list, const Rect& clip) {
    Record& record = records_.emplace_back();
    record.node = &node;
    record.parent = node.parent();
    record.index = index;
    record.clip = clip;
    record.firstVertex = static_cast<int>(list.vertices.size());
    record.firstIndex = static_cast<int>(list.indices.size());
    record.firstBatch = std::max(static_cast<int>(list.batches.size()) - 1, 0);
    open_.push_back(static_cast<int>(records_.size()) - 1);
}

void Damage::drawn(const DrawList& list) {
    Record& record = records_[open_.back()];
    Hasher hasher;
    hasher.add(record.clip);
    const auto vertexCount = static_cast<int>(list.vertices.size());
    const auto indexCount = static_cast<int>(list.indices.size());
    if (vertexCount > record.firstVertex) {
        Vec2 min = list.vertices[record.firstVertex].position;
        Vec2 max = min;
        for (int i = record.firstVertex; i < vertexCount; ++i) {
            const Vertex& vertex = list.vertices[i];
            hasher.add(vertex.position);
            hasher.add(vertex.color);
            hasher.add(vertex.uv);
            min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
            max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
        }
        record.own = Rect::between(min, max).intersection(record.clip);
    }
    // Indices count from their batch's first vertex, which depends on what came before; from the node's they do not.
    for (auto batch = static_cast<std::size_t>(record.firstBatch); batch < list.batches.size(); ++batch) {
        const Batch& current = list.batches[batch];
        const int end = batch + 1 < list.batches.size() ? list.batches[batch + 1].firstIndex : indexCount;
        const int start = std::max(current.firstIndex, record.firstIndex);
        if (start >= end) {
            continue;
        }
        hasher.add(current.texture.get());
        hasher.add(current.clip);
        for (int i = start; i < end; ++i) {
            hasher.add(list.indices[i] + current.firstVertex - record.firstVertex);
        }
    }
    record.hash = hasher.value();
    record.tree = record.own;
}

void Damage::leave() {
    const Record& record = records_[open_.back()];
    open_.pop_back();
    if (!open_.empty()) {
        Record& parent = records_[open_.back()];
        parent.tree = unite(parent.tree, record.tree);
    }
}

void Damage::finish(DrawList& list) {
    list.allChanged = whole_;
    if (!whole_) {
        for (const Record& record : records_) {
            const auto before = last_.find(record.node);
            if (before == last_.end()) {
                add(record.tree);
                continue;
            }
            const Record& old = before->second;
            if (old.parent != record.parent || old.index != record.index) {
                add(old.tree);
                add(record.tree);
            } else if (old.hash != record.hash) {
                add(old.own);
                add(record.own);
            }
            last_.erase(before);
        }
        for (const auto& [node, gone] : last_) {
            add(gone.tree);
        }
        const Rect frame{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
        for (const Rect& area : areas_) {
            list.changes.push_back(wholePixels(area, frame));
        }
    }
    whole_ = false;
    last_.clear();
    for (const Record& record : records_) {
        last_.emplace(record.node, record);
    }
    lastBatches_ = list.batches;
}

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
    while (areas_.size() > MostAreas) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        float leastGrowth = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < areas_.size(); ++a) {
            for (std::size_t b = a + 1; b < areas_.size(); ++b) {
                const float growth = areaOf(unite(areas_[a], areas_[b])) - areaOf(areas_[a]) - areaOf(areas_[b]);
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        areas_[bestA] = unite(areas_[bestA], areas_[bestB]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

}  // namespace pellow
