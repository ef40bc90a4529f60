/*
 * Answers HTTP requests from a background thread, so that client code can be tested over a real
 * socket. The thread accepts a connection, reads one request to its end, records it, sends what
 * the handler returns and closes. The destructor ends the accept loop and waits for the thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace pellow::test {

namespace {

bool isComplete(const std::string& request) {
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const auto headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return false;
    }
    const auto header = request.find(LengthHeader);
    // A missing header counts as length 0, and so does one first found in the body. With the blank
    // line at 60 and a length of 10, the request is complete at 74 bytes.
    const auto length = header < headEnd ? std::stoul(request.substr(header + LengthHeader.size(), 12)) : 0;
    return request.size() >= headEnd + 4 + length;
}

/// False once the client has hung up.
bool receiveMore(int connection, std::string& request) {
    std::array<char, 4096> buffer;
    const auto length = ::recv(connection, buffer.data(), buffer.size(), 0);
    request.append(buffer.data(), std::max<ssize_t>(length, 0));
    return length > 0;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)), socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(socket_, generic, size) != 0 || ::listen(socket_, SOMAXCONN) != 0 ||
        ::getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("The loopback server could not start");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int connection; (connection = ::accept(socket_, nullptr, nullptr)) >= 0; ::close(connection)) {
            serve(connection);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(socket_, SHUT_RDWR);
    // The shutdown before this makes accept fail, which ends the loop. A client still being waited
    // for delays the join until it hangs up.
    thread_.join();
    ::close(socket_);
}

void LoopbackServer::serve(int connection) {
    std::string request;
    while (!isComplete(request)) {
        if (!receiveMore(connection, request)) {
            return;
        }
    }
    {
        // Recorded before the answer goes out, so a client that has its answer finds its request
        // in the list. The lock is released before the handler runs, which may therefore call
        // requests().
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request);
    }
    const std::string reply = handler_(request);
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    // Returning would close the connection, so an empty reply keeps reading until the client hangs
    // up.
    while (reply.empty() && receiveMore(connection, request)) {
    }
}

std::string LoopbackServer::answer(const std::string& body, const std::string& status, const std::string& headers) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

}  // namespace pellow::test
