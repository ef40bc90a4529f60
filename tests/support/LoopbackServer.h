#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pellow::test {

/// A real HTTP server on 127.0.0.1, which serves one connection at a time on a thread of its own.
class LoopbackServer {
public:
    /// Gets the whole request and gives the whole answer. An empty answer leaves the client waiting.
    using Handler = std::function<std::string(const std::string& request)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// `headers` are whole lines, each ending in "\r\n".
    static std::string answer(const std::string& body, const std::string& status = "200 OK",
                              const std::string& headers = "");

    std::string url(const std::string& path = "/") const;
    std::vector<std::string> requests() const;

private:
    void serve(int connection);

    Handler handler_;
    int socket_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace pellow::test
