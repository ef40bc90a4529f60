#pragma once

#include <cstddef>
#include <deque>

namespace pellow {

/// The average of the latest few samples.
class MovingAverage {
public:
    explicit MovingAverage(std::size_t windowSize) : windowSize_(windowSize) {}

    void addSample(float newSample);
    void reset();
    /// 0 while there are no samples.
    float average() const { return samples_.empty() ? 0 : sampleAccumulator_ / static_cast<float>(samples_.size()); }
    /// Logs the samples.
    void displayQueue() const;

private:
    std::deque<float> samples_;
    std::size_t windowSize_;
    float sampleAccumulator_ = 0;
};

}  // namespace pellow
