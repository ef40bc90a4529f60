#pragma once

#include <functional>
#include <vector>

#include "drive/Driver.h"
#include "support/TempDir.h"

namespace pellow {

/// The whole game under the driver, with the draw calls of each frame built as a window would build them.
///
/// A frame's cost is the processor time of the game's thread, which other programs on the machine hardly disturb.
class MeasuredGame {
public:
    /// Starts on Home, with no screen open. `height` is that of a 9:16 window, in pixels.
    MeasuredGame(int levelsCompleted, int height);

    Driver& driver() { return driver_; }

    /// Measures `step`, which must run exactly one frame of the driver, together with the drawing after it.
    void measure(const std::function<void()>& step);
    /// Runs and measures frames without input.
    void run(Seconds length);
    /// Presses on the first of these cells of the board and drags through the rest.
    void dragThrough(const std::vector<int>& cells, Seconds step);
    void stroke(const std::vector<int>& cells);
    void closeScreens();

    /// The cost in milliseconds that this share of the frames measured so far did not exceed.
    double percentile(double share) const;
    double worst() const { return percentile(1); }
    void forgetFrames() { costs_.clear(); }

private:
    test::TempDir folder_;
    Driver driver_;
    std::vector<double> costs_;
};

/// Builds the draw calls, if anything has changed.
void drawIfChanged();

/// The resident memory of a process, in megabytes.
double residentMegabytes(int processId);

}  // namespace pellow
