#pragma once

#include <string>

#include "engine/motion/Routine.h"

namespace pellow {

class GridScript;
class Node;

/// What the board needs of the HUD around it. The HUD lives in the board's scene and as long as the board.
class BoardHud {
public:
    /// The bars that the board moves by their offsets on a screen of 21:10 or taller: the strip to a multiple of its
    /// own offset, and the banner up to 50 units down, so its background has to reach above it. Each may be null.
    struct Bars {
        Node* topBanner = nullptr;
        Node* bottomStrip = nullptr;
        Node* topBannerWidthRef = nullptr;
    };

    virtual Bars bars() = 0;
    /// "LEVEL 12" and "1:15".
    virtual void showLevelNo(const std::string& text) = 0;
    virtual void showTime(const std::string& text) = 0;

    /// The level's time counts only while both are false.
    virtual bool isGamePaused() const = 0;
    virtual bool isScreenOpen() const = 0;
    /// The time until the next `checkForAdBreak` counts only while this is false.
    virtual bool isAdBreakDue() const = 0;
    /// Called after every ten seconds of play.
    virtual void checkForAdBreak() = 0;

    virtual void onLineCompletion() = 0;
    /// Every line is joined but cells are empty. Called once for a board.
    virtual void showGridFillMessage() = 0;
    /// The level's text cannot be read, so the board stays empty. The HUD says so and leaves only the ways out: nothing
    /// that costs coins or lives is offered for a level that cannot be played.
    virtual void showUnplayableLevel() = 0;
    /// False when the hint's line did not end up on the board.
    virtual void onHintApplied(bool success) = 0;
    /// The board runs this as its own routine, and counts as completed only from the routine's first wait.
    virtual Routine onLevelCompletion(float time, int noOfMoves) = 0;

    /// Asked once, when the cells are in place. If it is true, `showDemo` follows, and from then on `mouseDown` and
    /// `mouseUp` after the board has handled each press and lift.
    virtual bool isDemoLevel() = 0;
    virtual void showDemo(const GridScript& grid) = 0;
    virtual void mouseDown() = 0;
    virtual void mouseUp() = 0;

protected:
    ~BoardHud() = default;
};

}  // namespace pellow
