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
/// On a virtual clock a frame waits for the real transfers that are due, so how many frames a request takes does not
/// depend on how fast the machine is.
///
/// Addresses are read without the network library; the first transfer to a real host opens it, on the transfer's own
/// thread. With `LocalOptions::networkLater`, requests for real hosts wait until `openNetwork`.
class LocalHttp final : public Http {
public:
    explicit LocalHttp(LocalContext& context) : context_(context) {}

    void send(HttpRequest request, Callback<const HttpResponse&> done) override;
    void update();
    /// Every update looks at the transfers under way.
    Seconds nextDue() const { return jobs_.empty() ? Seconds::max() : Seconds{}; }
    /// Lets requests for real hosts go, those that wait among them.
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
    void startTransfer(HttpRequest request, Callback<const HttpResponse&> done);
    void startJobs();

    LocalContext& context_;
    bool networkOpen_ = false;
    std::vector<Waiting> waiting_;
    std::list<Job> jobs_;
    int requestCount_ = 0;
};

}  // namespace pellow::platform
