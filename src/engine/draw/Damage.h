#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

namespace pellow {

class Node;
struct Batch;
struct DrawList;

/// Finds where a window's frame differs from the one before, so that only that much is drawn again.
///
/// While a frame is painted, each node's own triangles are summed up in a hash, along with where the node stands among
/// its siblings. A node whose hash changed damages where it was and where it is; one that moved in the tree, came or
/// went damages all that it and its descendants covered, since the order of painting has changed there.
class Damage {
public:
    Damage();
    ~Damage();

    /// The next frame is drawn whole.
    void invalidate() { whole_ = true; }

    /// Starts a frame whose list is empty so far. `canvasColor` is what the canvas is filled with.
    void begin(const DrawList& list, Color canvasColor);
    /// Called when the node is painted, once its own clip is in force (in pixels), before its components draw. `index`
    /// is its place among its siblings.
    void enter(const Node& node, int index, const DrawList& list, const Rect& clip);
    /// Called once its components have drawn.
    void drawn(const DrawList& list);
    /// Called once its children have been painted.
    void leave();
    /// Puts the areas that changed into the list.
    void finish(DrawList& list);

private:
    struct Record {
        const Node* node = nullptr;
        const Node* parent = nullptr;
        int index = 0;
        std::uint64_t hash = 0;
        Rect clip;
        /// In pixels, within the clip.
        Rect own;
        Rect tree;
        int firstVertex = 0;
        int firstIndex = 0;
        int firstBatch = 0;
        /// Where the node's record lies among the last frame's, or -1 if it has none.
        int before = -1;
    };

    void add(const Rect& area);
    /// Adds the areas where this frame's records differ from the last frame's.
    void compare();
    /// Where the last frame's record of the node lies, or -1 if it has none.
    int lastOf(const Node* node);

    /// Both in the order in which the nodes were painted. Their memory is kept from frame to frame.
    std::vector<Record> records_;
    std::vector<Record> last_;
    std::vector<int> open_;
    /// Which of the last frame's records were found, and where each node's lies, sorted, once the order changed.
    std::vector<bool> seen_;
    std::vector<std::pair<const Node*, std::size_t>> lastByNode_;
    /// Where the next node's record is looked for first.
    std::size_t expected_ = 0;
    /// The textures of the frame before, kept until this frame is finished, so that none of them is freed and its
    /// address given to a new one that would then look the same.
    std::vector<Batch> lastBatches_;
    std::vector<Rect> areas_;
    int width_ = 0;
    int height_ = 0;
    Color background_;
    Color canvasColor_;
    bool whole_ = true;
};

}  // namespace pellow
