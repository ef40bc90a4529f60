#pragma once

#include <set>
#include <string>

#include "base/Instance.h"
#include "engine/scene/Component.h"
#include "puzzle/Design.h"
#include "puzzle/DesignExport.h"
#include "puzzle/MultiDotGroups.h"

namespace pellow {

class BoardView;
class Box;
class DropMenu;

/// The grid that a level is drawn on. It hands the finger to the design's rules, shows what they make of it, and
/// publishes OnGridCompletion when every cell is covered. The board takes as much of the node as it can.
class LDGridScript : public Component, public Instance<LDGridScript> {
public:
    /// `tray` is the play area that the board stands in the middle of, behind the board's node.
    LDGridScript(DropMenu& dropMenu, Node& tray) : dropMenu_(dropMenu), tray_(tray) {}

    /// Starts a new design.
    void loadDesigner(int height, int width);
    /// Takes up an exported level again. The fill is not watched any more.
    void loadDesignedLevel(const std::string& levelDetail, const std::string& levelSolution);
    void resetLevel();

    const Design& design() const { return design_; }
    int getGridFillPercentage() const { return design_.getGridFillPercentage(); }
    /// Such as "5 x 6", the height first; empty without a grid.
    std::string title() const;

    bool isMultiDotSelection() const { return groups_.isMultiDotSelection(); }
    void beginMultiDotSelection(int mode);
    void stopMultiDotSelection(bool clearPendingGroups);
    void dropMultiDotGroups();

    /// A success ends the multi-colour mode. The groups stay, so that saving again gives the same level.
    DesignExport saveLevel();
    /// Why the last export was refused; empty when it was not, or when the grid was merely not full.
    const std::string& getLastSaveValidationError() const { return lastSaveValidationError_; }

    /// Shows the design as the puzzle that it would be saved as, and back.
    void hideLines();
    void restoreLines();
    /// On the screen the board stands on the foot of its room; in a picture for sharing it lies in the middle, between
    /// the picture's banners.
    void centreForPicture(bool centred);

    void onThemeChange();
    /// Shows a disc in the current line's colour under the finger until it lifts.
    void createHover();

    // For debugging.
    static void printListInt(const std::vector<int>& list);
    void showLinePoints(const Line& line) const;
    void showVectorLinePoints(const Line& line) const;

private:
    void layout() override;
    void lateUpdate() override;

    void initialize(Design design);
    void CreateTiles();
    Routine checkForGridCompletion();
    void doMouseDown(int tileId);
    void doMouseUp();
    /// -1 when the finger is not over a cell.
    int tileUnderFinger() const;
    void drawLevel();
    void drawDots(const std::vector<Dot>& dots);

    DropMenu& dropMenu_;
    Design design_;
    MultiDotGroups groups_;
    std::string lastSaveValidationError_;
    /// The sheet that the board lies on.
    Node& tray_;
    Box* paper_ = nullptr;
    BoardView* view_ = nullptr;
    Weak<Node> hover_;
    std::set<int> shownDots_;
    bool centred_ = false;
    bool isGridFull_ = false;
    int gridFillEventCount_ = 0;
};

}  // namespace pellow
