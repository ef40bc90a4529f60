#pragma once

#include <future>
#include <list>
#include <thread>
#include <vector>

#include "platform/Http.h"

namespace pellow::platform {

class LocalContext;

/// Answers addresses under ".invalid" in process, and all others over the network, a few at a time.
///
/// On a virtual clock a frame waits for the real transfers that are due, and for the network library once it is being
/// opened, so how many frames a request takes does not depend on how fast the machine is.
///
/// With `LocalOptions::networkLater`, requests wait until `openNetwork` has opened the network library.
class LocalHttp final : public Http {
public:
    explicit LocalHttp(LocalContext& context) : context_(context) {}

    void send(HttpRequest request, Callback<const HttpResponse&> done) override;
    void update();
    /// Starts opening the network library on another thread, unless that has begun. Requests that wait for it go in the
    /// first update after it is open.
    void openNetwork();

    /// How many requests have been asked for, in process or not.
    int requestCount() const { return requestCount_; }

private:
    struct Job {
        HttpRequest request;
        Callback<const HttpResponse&> done;
        Seconds due;
        std::future<HttpResponse> response;
        /// Last, so that it is stopped and joined before the rest goes.
        std::jthread thread;
    };

    struct Waiting {
        HttpRequest request;
        Callback<const HttpResponse&> done;
    };

    void route(HttpRequest request, Callback<const HttpResponse&> done);
    void startJobs();

    LocalContext& context_;
    std::future<void> opening_;
    bool networkOpen_ = false;
    std::vector<Waiting> waiting_;
    std::list<Job> jobs_;
    int requestCount_ = 0;
};

}  // namespace pellow::platform
