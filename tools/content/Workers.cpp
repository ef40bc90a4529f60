/*
 * Threads draw the next index from one shared counter, so a slow job does not hold up the rest
 * while another thread is free.
 */
#include "content/Workers.h"

#include <atomic>
#include <future>
#include <mutex>
#include <vector>

namespace pellow::content {

void Workers::forEach(int count, const std::function<void(int)>& job) const {
    std::atomic<int> next = 0;
    std::mutex progressMutex;
    int done = 0;
    const auto work = [&] {
        for (int index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                // Ends the other threads' loops after their current job.
                next = count;
                throw;
            }
            if (onProgress) {
                const std::scoped_lock lock(progressMutex);
                onProgress(++done, count);
            }
        }
    };
    std::vector<std::future<void>> running;
    for (int i = 0; i < threads; ++i) {
        running.push_back(std::async(std::launch::async, work));
    }
    for (std::future<void>& thread : running) {
        // Rethrows in launch order; the remaining futures wait for their threads when destroyed,
        // before the locals that those threads use.
        thread.get();
    }
}

}  // namespace pellow::content
