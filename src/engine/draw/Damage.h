#pragma once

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
/// While a frame is painted, each node's own triangles are compared with those it drew in the frame before, and where
/// it stands among its siblings with where it stood. A node that drew something else damages where it was and where it
/// is; one that moved in the tree, came or went damages all that it and its descendants covered, since the order of
/// painting has changed there.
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
    /// Puts the areas that changed into the list. The next frame is compared with this list, which must therefore stay
    /// as it is, and alive, until that frame is finished; otherwise the next frame is drawn whole.
    void finish(DrawList& list);

private:
    struct Record {
        const Node* node = nullptr;
        const Node* parent = nullptr;
        int index = 0;
        Rect clip;
        /// In pixels, within the clip.
        Rect own;
        Rect tree;
        int firstVertex = 0;
        int firstIndex = 0;
        int firstBatch = 0;
        int endVertex = 0;
        int endIndex = 0;
        /// Whether it drew other triangles than in the frame before, or was not painted then.
        bool changed = true;
        /// Where what it drew differs, now and in the frame before: all that it covered, unless it drew as many
        /// triangles joined alike, of which only some moved or took other colours.
        Rect changedNow;
        Rect changedBefore;
        /// Where the node's record lies among the last frame's, or -1 if it has none.
        int before = -1;
    };

    void add(const Rect& area);
    /// Adds the areas where this frame's records differ from the last frame's.
    void compare();
    enum class Likeness { Same, OtherCorners, Other };
    /// Whether the node drew the same triangles, with the same textures and clips, as in the frame before; or as many,
    /// joined alike, only with other corners.
    Likeness likeness(const Record& now, const DrawList& list, const Record& old) const;
    /// Sets where the triangles whose corners changed lie, now and before, for a node that drew them joined alike.
    void findChangedTriangles(Record& now, const DrawList& list, const Record& old);
    /// For a node that drew more or fewer triangles than before, all in one batch with the same texture and clip: sets
    /// where those lie that come between the first and the last that stayed as they were, now and before. False where
    /// it drew in other batches.
    bool findChangedRange(Record& now, const DrawList& list, const Record& old);
    /// How far the node's triangles moved since the frame before; infinite unless they only moved.
    float movedBy(const Record& now, const DrawList& list, const Record& old) const;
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
    /// The list of the frame before. It holds that frame's textures, so that none of them is freed and its address
    /// given to a new one that would then look the same.
    const DrawList* before_ = nullptr;
    std::vector<Rect> areas_;
    /// Which of a node's corners differ from the frame before.
    std::vector<bool> changedCorners_;
    float motion_ = 0;
    int width_ = 0;
    int height_ = 0;
    Color background_;
    Color canvasColor_;
    bool whole_ = true;
};

}  // namespace pellow
