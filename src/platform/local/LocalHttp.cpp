/*
 * Sends each web request one of four ways: an error, an answer made in process, a place in the
 * waiting list, or a transfer on its own thread. Transfers queue in `jobs_` in the order they were
 * asked for. `startJobs` gives threads to the front of that list, and `update` passes finished
 * answers to their callbacks, then lets the next transfer start.
 */
#include "platform/local/LocalHttp.h"

#include "base/Clock.h"
#include "platform/local/Address.h"
#include "platform/local/CurlTransfer.h"
#include "platform/local/LocalContext.h"
#include "platform/local/LocalSites.h"

namespace pellow::platform {

namespace {

constexpr int MaxRunning = 6;

}  // namespace

void LocalHttp::send(HttpRequest request, Callback<const HttpResponse&> done) {
    ++requestCount_;
    route(std::move(request), std::move(done));
}

void LocalHttp::route(HttpRequest request, Callback<const HttpResponse&> done) {
    const Address address = Address::of(request.url);
    if (!isWebAddress(request.url) || address.host.empty()) {
        context_.answer(done, HttpResponse{.message = "Not a web address"});
    } else if (const std::string error = context_.networkError(); !error.empty()) {
        context_.answer(done, HttpResponse{.message = error});
    } else if (isPlaceholderHost(address.host)) {
        // A server that is slower than the time-out is as good as none.
        const bool late = context_.latency() > request.timeout;
        context_.post([this, address, late, done] {
            done(late ? HttpResponse{.message = "Timeout was reached"} : answerInProcess(context_, address));
        });
    } else if (context_.options.networkLater && !networkOpen_) {
        waiting_.push_back({std::move(request), std::move(done)});
    } else {
        startTransfer(std::move(request), std::move(done));
    }
}

void LocalHttp::openNetwork() {
    // Set before the loop, or `route` would put the requests back into `waiting_`. They skip
    // `send`, so none is counted twice.
    networkOpen_ = true;
    for (Waiting& request : std::exchange(waiting_, {})) {
        route(std::move(request.request), std::move(request.done));
    }
}

void LocalHttp::startTransfer(HttpRequest request, Callback<const HttpResponse&> done) {
    // The latency runs alongside the transfer: with 2 s of latency and 3 s of transfer, a job that
    // starts at once is answered after 3 s, not 5.
    jobs_.push_back({std::move(request), std::move(done), Clock::instance().monotonic() + context_.latency()});
    startJobs();
}

void LocalHttp::update() {
    // Called every frame: at rest there is nothing to look at.
    if (jobs_.empty()) {
        return;
    }
    const bool waits = dynamic_cast<const VirtualClock*>(Clock::find()) != nullptr;
    const Seconds now = Clock::instance().monotonic();
    // Jobs with a thread are at the front, so the first without a future ends the search. A
    // callback may send another request: a list keeps `job` valid.
    for (auto job = jobs_.begin(); job != jobs_.end() && job->response.valid();) {
        // A virtual clock skips the poll, so `get` below blocks until the transfer ends.
        if (job->due >= now || (!waits && job->response.wait_for(0s) != std::future_status::ready)) {
            ++job;
            continue;
        }
        guarded("a web request's answer", [&] { job->done(job->response.get()); });
        job = jobs_.erase(job);
        startJobs();
    }
}

void LocalHttp::startJobs() {
    int running = 0;
    // Of 8 jobs the first 6 run; when one is erased, the seventh is among the first 6 and starts.
    for (auto job = jobs_.begin(); job != jobs_.end() && running < MaxRunning; ++job, ++running) {
        if (!job->thread.joinable()) {
            // The task refers to the request inside its list node, which does not move while other
            // jobs come and go.
            std::packaged_task<HttpResponse(std::stop_token)> task(
                [&request = job->request](std::stop_token stop) { return transfer(request, std::move(stop)); });
            job->response = task.get_future();
            job->thread = std::jthread(std::move(task));
        }
    }
}

}  // namespace pellow::platform
