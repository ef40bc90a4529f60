#include "engine/draw/Covers.h"

#include <limits>

namespace pellow {
namespace {

/// How far a shape's edges must keep from the area, in pixels: a rasteriser snaps corners to a fraction of a pixel,
/// such as a 256th.
constexpr float Margin = 1.0F / 16;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Whether the triangle paints with no alpha: a texture's white corner, or no texture, times opaque colours.
bool isOpaque(const DrawList& list, const Batch& batch, const int* corners) {
    for (int i = 0; i < 3; ++i) {
        const Vertex& vertex = list.vertices[batch.firstVertex + corners[i]];
        if (vertex.color.a != 255 || (batch.texture && (!batch.texture->hasWhiteCorner || vertex.uv != Vec2{}))) {
            return false;
        }
    }
    return true;
}

bool meets(Vec2 from, Vec2 to, const Rect& rect) {
    if (std::max(from.x, to.x) < rect.x || std::min(from.x, to.x) > rect.max().x || std::max(from.y, to.y) < rect.y ||
        std::min(from.y, to.y) > rect.max().y) {
        return false;
    }
    // Or the rectangle's corners all lie on one side of the line.
    const Vec2 along = to - from;
    float least = std::numeric_limits<float>::max();
    float most = -least;
    for (const Vec2 corner : {rect.min(), rect.max(), Vec2{rect.x, rect.max().y}, Vec2{rect.max().x, rect.y}}) {
        const float side = cross(along, corner - from);
        least = std::min(least, side);
        most = std::max(most, side);
    }
    return least <= 0 && most >= 0;
}

bool inTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const float ab = cross(b - a, point - a);
    const float bc = cross(c - b, point - b);
    const float ca = cross(a - c, point - c);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

}  // namespace

std::optional<DrawStart> Covers::find(const DrawList& list, const Rect& area) {
    for (std::size_t b = list.batches.size(); b-- > 0;) {
        const Batch& batch = list.batches[b];
        if (batch.clip.intersection(area) != area) {
            continue;
        }
        const int end =
            b + 1 < list.batches.size() ? list.batches[b + 1].firstIndex : static_cast<int>(list.indices.size());
        std::optional<int> last;
        fan_.clear();
        for (int i = batch.firstIndex; i + 3 <= end; i += 3) {
            const int* corners = &list.indices[i];
            if (!isOpaque(list, batch, corners)) {
                continue;
            }
            if (!fan_.empty() && corners[0] == fan_.front() && corners[1] == fan_.back()) {
                fan_.push_back(corners[2]);
                continue;
            }
            if (coversArea(list, batch, area)) {
                last = fanStart_;
            }
            fan_.assign(corners, corners + 3);
            fanStart_ = i - batch.firstIndex;
        }
        if (coversArea(list, batch, area)) {
            last = fanStart_;
        }
        if (last) {
            return DrawStart{b, *last};
        }
    }
    return std::nullopt;
}

/// Where the triangles of a fan all turn the same way around its hub, each edge that two of them share from the hub
/// has one on either side, so the edges of what they cover are among the others: the outline, and the first and the
/// last edge from the hub where the fan does not close. Then the area lies inside when none of those comes near it,
/// and its centre lies in one of the triangles.
bool Covers::coversArea(const DrawList& list, const Batch& batch, const Rect& area) const {
    if (fan_.size() < 3) {
        return false;
    }
    const Vertex* vertices = &list.vertices[batch.firstVertex];
    const auto at = [&](std::size_t k) { return vertices[fan_[k]].position; };
    const Rect near = area.inset(-Margin);
    Vec2 least = at(0);
    Vec2 most = at(0);
    for (std::size_t k = 1; k < fan_.size(); ++k) {
        least = {std::min(least.x, at(k).x), std::min(least.y, at(k).y)};
        most = {std::max(most.x, at(k).x), std::max(most.y, at(k).y)};
    }
    if (least.x > near.x || least.y > near.y || most.x < near.max().x || most.y < near.max().y) {
        return false;
    }
    const Vec2 hub = at(0);
    float sense = 0;
    for (std::size_t k = 1; k + 1 < fan_.size(); ++k) {
        const Vec2 from = at(k) - hub;
        const Vec2 to = at(k + 1) - hub;
        const float turn = cross(from, to);
        if (turn == 0) {
            // A sliver along one line from the hub, unless it turns half round.
            if (dot(from, to) <= 0) {
                return false;
            }
            continue;
        }
        sense = sense == 0 ? turn : sense;
        if ((turn > 0) != (sense > 0)) {
            return false;
        }
    }
    // A closed fan goes round its hub and ends at the corner it began with.
    const bool closed = fan_.size() > 3 && fan_.back() == fan_[1];
    for (std::size_t k = 1; k + 1 < fan_.size(); ++k) {
        if (meets(at(k), at(k + 1), near)) {
            return false;
        }
    }
    if (!closed && (meets(hub, at(1), near) || meets(at(fan_.size() - 1), hub, near))) {
        return false;
    }
    for (std::size_t k = 1; k + 1 < fan_.size(); ++k) {
        if (inTriangle(area.center(), hub, at(k), at(k + 1))) {
            return true;
        }
    }
    return false;
}

}  // namespace pellow
