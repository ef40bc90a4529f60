#pragma once

#include <vector>

#include "base/Instance.h"
#include "engine/motion/Routine.h"

namespace pellow {

/// Runs the started routines and timers. The engine owns it; game code uses the functions of Routine.h.
class Routines : public Instance<Routines> {
public:
    enum class Kind { Routine, Timer };

    RoutineHandle start(const Owner& owner, Routine routine, Kind kind);
    void stop(const Owner& owner, Kind kind);

    /// Resumes those whose wait is over, in the order they were started.
    void update();
    /// When the first of those that wait is due, on the clock's monotonic time, given the time of the last frame, the
    /// game time then and how fast it runs; no later than that frame for one that waits for the next frame.
    Seconds nextDue(Seconds lastFrame, Seconds gameTime, double timeScale) const;
    /// Frees those that have ended or lost their owner.
    void sweep();
    void clear();

private:
    static void resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace pellow
