#include "engine/draw/Damage.h"

#include <algorithm>
#include <bit>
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

/// Sums up what a node drew. It only has to notice that something changed, but it goes over every vertex of every
/// frame, so long runs of memory are taken eight bytes at a time in four lanes that do not wait for one another.
class Hasher {
public:
    template <class T>
    void add(const T& value) {
        addBytes(&value, sizeof(T));
    }

    /// The bytes of `count` values that lie one after another, such as a node's vertices.
    template <class T>
    void addAll(const T* values, std::size_t count) {
        addBytes(values, count * sizeof(T));
    }

    std::uint64_t value() const {
        std::uint64_t hash = tail_ + bytes_ * Prime5;
        for (const std::uint64_t lane : lanes_) {
            hash = (hash ^ round(0, lane)) * Prime1 + Prime4;
        }
        hash ^= hash >> 33;
        hash *= Prime2;
        hash ^= hash >> 29;
        return hash;
    }

private:
    static constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ULL;
    static constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr std::uint64_t Prime4 = 0x85EBCA77C2B2AE63ULL;
    static constexpr std::uint64_t Prime5 = 0x27D4EB2F165667C5ULL;

    static std::uint64_t round(std::uint64_t lane, std::uint64_t word) {
        return std::rotl(lane + word * Prime2, 31) * Prime1;
    }

    static std::uint64_t wordAt(const unsigned char* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof(word));
        return word;
    }

    void addBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        bytes_ += size;
        if (size >= 32) {
            // In locals, so that the lanes stay in registers.
            std::uint64_t a = lanes_[0];
            std::uint64_t b = lanes_[1];
            std::uint64_t c = lanes_[2];
            std::uint64_t d = lanes_[3];
            for (; size >= 32; size -= 32, bytes += 32) {
                a = round(a, wordAt(bytes));
                b = round(b, wordAt(bytes + 8));
                c = round(c, wordAt(bytes + 16));
                d = round(d, wordAt(bytes + 24));
            }
            lanes_[0] = a;
            lanes_[1] = b;
            lanes_[2] = c;
            lanes_[3] = d;
        }
        for (; size >= 8; size -= 8, bytes += 8) {
            tail_ = std::rotl(tail_ ^ round(0, wordAt(bytes)), 27) * Prime1 + Prime4;
        }
        if (size > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, size);
            tail_ = std::rotl(tail_ ^ round(0, word), 27) * Prime1 + Prime4;
        }
    }

    std::uint64_t lanes_[4] = {Prime1 + Prime2, Prime2, 0, 0 - Prime1};
    std::uint64_t tail_ = Prime5;
    std::uint64_t bytes_ = 0;
};

// Vertices are hashed as they lie in memory, so they must hold no padding whose bytes could differ.
static_assert(sizeof(Vertex) == sizeof(Vec2) + sizeof(Color) + sizeof(Vec2));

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
    seen_.assign(last_.size(), false);
    lastByNode_.clear();
    expected_ = 0;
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
    record.before = lastOf(&node);
    open_.push_back(static_cast<int>(records_.size()) - 1);
}

void Damage::drawn(const DrawList& list) {
    Record& record = records_[open_.back()];
    Hasher hasher;
    hasher.add(record.clip);
    const auto vertexCount = static_cast<int>(list.vertices.size());
    const auto indexCount = static_cast<int>(list.indices.size());
    const auto count = static_cast<std::size_t>(std::max(vertexCount - record.firstVertex, 0));
    const Vertex* vertices = list.vertices.data() + record.firstVertex;
    hasher.addAll(vertices, count);
    // Indices count from their batch's first vertex, which depends on what came before. With how far that lies from
    // the node's first vertex, they tell which of the node's vertices each triangle joins.
    for (auto batch = static_cast<std::size_t>(record.firstBatch); batch < list.batches.size(); ++batch) {
        const Batch& current = list.batches[batch];
        const int end = batch + 1 < list.batches.size() ? list.batches[batch + 1].firstIndex : indexCount;
        const int start = std::max(current.firstIndex, record.firstIndex);
        if (start >= end) {
            continue;
        }
        hasher.add(current.texture.get());
        hasher.add(current.clip);
        hasher.add(current.firstVertex - record.firstVertex);
        hasher.addAll(list.indices.data() + start, static_cast<std::size_t>(end - start));
    }
    record.hash = hasher.value();
    if (record.before >= 0 && last_[record.before].hash == record.hash) {
        // The same triangles cover the same pixels.
        record.own = last_[record.before].own;
    } else if (count > 0) {
        Vec2 min = vertices[0].position;
        Vec2 max = min;
        for (std::size_t i = 1; i < count; ++i) {
            const Vec2 point = vertices[i].position;
            min = {std::min(min.x, point.x), std::min(min.y, point.y)};
            max = {std::max(max.x, point.x), std::max(max.y, point.y)};
        }
        record.own = Rect::between(min, max).intersection(record.clip);
    }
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
        compare();
        const Rect frame{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
        for (const Rect& area : areas_) {
            list.changes.push_back(wholePixels(area, frame));
        }
    }
    whole_ = false;
    std::swap(last_, records_);
    lastBatches_ = list.batches;
}

int Damage::lastOf(const Node* node) {
    // Most nodes are painted in the same order as in the frame before, so the one after the last found is tried first.
    std::size_t found = expected_;
    if (found >= last_.size() || last_[found].node != node) {
        if (lastByNode_.empty()) {
            for (std::size_t i = 0; i < last_.size(); ++i) {
                lastByNode_.emplace_back(last_[i].node, i);
            }
            std::ranges::sort(lastByNode_);
        }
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
        if (old.parent != record.parent || old.index != record.index) {
            add(old.tree);
            add(record.tree);
        } else if (old.hash != record.hash) {
            add(old.own);
            add(record.own);
        }
    }
    for (std::size_t i = 0; i < last_.size(); ++i) {
        if (!seen_[i]) {
            add(last_[i].tree);
        }
    }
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
