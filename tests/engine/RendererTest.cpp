#include <gtest/gtest.h>

#include "engine/draw/DrawList.h"
#include "engine/sdl/Renderer.h"

namespace pellow {
namespace {

/// The size of the hidden window that a renderer without a display opens, so that the kept frame fills it exactly.
constexpr int Side = 16;
constexpr Rect Everywhere{0, 0, Side, Side};

void addSquare(DrawList& list, const Rect& area, Color color, const Rect& clip) {
    const int first = static_cast<int>(list.vertices.size());
    list.batches.push_back({nullptr, clip, first, static_cast<int>(list.indices.size())});
    const Vec2 corners[] = {{area.x, area.y},
                            {area.x + area.width, area.y},
                            {area.x + area.width, area.y + area.height},
                            {area.x, area.y + area.height}};
    for (const Vec2 corner : corners) {
        list.vertices.push_back({corner, color, {}});
    }
    for (const int index : {0, 1, 2, 0, 2, 3}) {
        list.indices.push_back(index);
    }
}

/// Red on top, and below a square of `lower` that a clip cuts to its left half.
DrawList frame(Color lower) {
    DrawList list;
    list.reset(Side, Side, Color::hex(0x203040));
    addSquare(list, {0, 0, Side, Side / 2}, Color::hex(0xFF0000), Everywhere);
    addSquare(list, {4, 8, 8, 8}, lower, {0, 8, 8, 8});
    return list;
}

TEST(RendererTest, TheWindowShowsTheKeptFrameTheRightWayUpAndClipsStillHoldAfterIt) {
    Renderer renderer;
    renderer.present(frame(Color::hex(0x0000FF)));
    DrawList next = frame(Color::hex(0x00FF00));
    next.allChanged = false;
    next.changes = {{0, 8, Side, 8}};
    renderer.present(next);
    const Bitmap whole = renderer.render(next);
    EXPECT_EQ(renderer.keptFrame().pixels, whole.pixels);
    EXPECT_EQ(renderer.shownFrame().pixels, whole.pixels);
}

}  // namespace
}  // namespace pellow
