#pragma once

#include <functional>

namespace pellow::content {

/// Spreads independent jobs over threads.
struct Workers {
    int threads = 1;
    /// Told after each job how many are done. The calls never overlap.
    std::function<void(int done, int total)> onProgress;

    /// Runs `job` for every index below `count`. The first exception stops the work and is thrown again here.
    void forEach(int count, const std::function<void(int index)>& job) const;
};

}  // namespace pellow::content
