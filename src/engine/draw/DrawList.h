#pragma once

#include <memory>
#include <vector>

#include "base/Geometry.h"
#include "engine/draw/Bitmap.h"

namespace pellow {

/// Pixels that triangles are painted with. A renderer keeps its own copy for as long as this one lives.
struct Texture {
    Bitmap bitmap;
    /// A renderer's copy is this tall when that is more than the bitmap: a texture that is filled from the top holds
    /// only the rows written so far, and nothing samples below them.
    int fullHeight = 0;
    /// The areas written since it was made, in order, so that a renderer can catch up.
    std::vector<Rect> updates;
    /// Whether its first pixels are white, which lets plain shapes share a batch with it.
    bool hasWhiteCorner = false;
    /// Whether a window's renderer may let go of the pixels once it has its copy. Only what can be rasterised again
    /// may, since a lost device wants everything anew.
    bool canDropPixels = false;
};

struct Vertex {
    /// In pixels from the top left.
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// Triangles that are drawn in one call. Their indices count from `firstVertex`.
struct Batch {
    std::shared_ptr<const Texture> texture;
    Rect clip;
    int firstVertex = 0;
    int firstIndex = 0;
};

/// One frame or picture as triangles, in the order they are drawn. It is all that a renderer needs to know.
struct DrawList {
    int width = 0;
    int height = 0;
    Color background = Color::Clear;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    /// For a window's frames: whether all of it may differ from the frame before, and where it does if not. The areas
    /// are whole pixels within the list, and may overlap.
    bool allChanged = true;
    std::vector<Rect> changes;
    /// For a window's frames: the farthest that any corner of a triangle moved since the frame before, in pixels.
    /// Infinite where more changed than where things are: what came, went, or drew other colours or shapes.
    float motion = 0;

    /// Empties the list but keeps its memory.
    void reset(int newWidth, int newHeight, Color newBackground) {
        width = newWidth;
        height = newHeight;
        background = newBackground;
        vertices.clear();
        indices.clear();
        batches.clear();
        allChanged = true;
        changes.clear();
        motion = 0;
    }
};

}  // namespace pellow
