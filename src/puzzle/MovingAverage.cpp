/*
 * Keeps the latest samples in a queue with their running sum beside it, so the average needs no
 * pass over them.
 */
#include "puzzle/MovingAverage.h"

#include "base/Log.h"

namespace pellow {

void MovingAverage::addSample(float newSample) {
    sampleAccumulator_ += newSample;
    samples_.push_back(newSample);
    // With a window of 3, the samples 1, 2, 3, 4 leave 2, 3, 4 and the sum 9.
    if (samples_.size() > windowSize_) {
        sampleAccumulator_ -= samples_.front();
        samples_.pop_front();
    }
}

void MovingAverage::reset() {
    sampleAccumulator_ = 0;
    samples_.clear();
}

void MovingAverage::displayQueue() const {
    std::string text = "Queue = ";
    for (const float sample : samples_) {
        text += fmt::format("{}, ", sample);
    }
    logInfo("{}", text);
}

}  // namespace pellow
