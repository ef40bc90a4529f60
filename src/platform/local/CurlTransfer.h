#pragma once

#include <stop_token>

#include "platform/Http.h"

namespace pellow::platform {

/// The parts of a web address that the local services look at.
struct Address {
    /// In lower case; empty when the address cannot be read.
    std::string host;
    /// Without its percent-encoding.
    std::string path;
    std::string query;

    /// Reads an address as the network library does; without the library, none can be read.
    static Address of(const std::string& url);
};

/// Whether a host lies under ".invalid", where no real machine can be.
bool isPlaceholderHost(std::string_view host);

/// Opens the network library unless it is open, and tells whether it is there. Reading an address or carrying out a
/// request opens it when needed, and waits for it if another thread is opening it; this is for opening it ahead, on a
/// thread of the caller's choosing.
bool openNetworkLibrary();

/// Carries out a request over the network and waits for its end. Any thread may call it. Without the network library,
/// the answer says that the client could not be started.
HttpResponse transfer(const HttpRequest& request, std::stop_token stop);

}  // namespace pellow::platform
