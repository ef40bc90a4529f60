#pragma once

#include <optional>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace pellow {

class BoardView;
class Box;
class DotView;
class LineParticlesController;
struct Dot;

/// What makes a stroke lively: the disc under the finger, the swelling dots and the stars. Its node lies in the middle
/// of the board.
class StrokeEffects : public Component {
public:
    explicit StrokeEffects(BoardView& view) : view_(view) {}

    /// Shows the disc, which follows the finger until the stroke ends.
    void createHover(Color color);
    /// The disc is stronger on the partner dot.
    void setHoverTransparency(bool enhance);
    /// Takes the disc from the finger and, after `delay`, moves it from one cell to another.
    void glideHover(int fromTileId, int toTileId, Seconds delay, Seconds duration);

    /// Sounds the dot and swells it and its partners.
    void popUpPairingDots(const Dot& dot);
    /// A burst of stars under the finger.
    void sparkle(Color color);
    /// Puts a hint's unseen finger on a cell. Until the stroke ends, it takes the place of the player's.
    void placeFinger(int tileId);

    /// Hides the disc and lets the dots shrink back.
    void endStroke();

private:
    void onCreate() override;
    void lateUpdate() override;
    Vec2 finger() const;
    void clearPoppedDots();

    BoardView& view_;
    Box* hover_ = nullptr;
    LineParticlesController* stars_ = nullptr;
    bool isHovering_ = false;
    std::optional<Vec2> scriptedFinger_;
    std::vector<DotView*> poppedDots_;
};

}  // namespace pellow
