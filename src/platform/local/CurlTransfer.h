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

    static Address of(const std::string& url);
};

/// Whether a host lies under ".invalid", where no real machine can be.
bool isPlaceholderHost(std::string_view host);

/// Carries out a request over the network and waits for its end. Any thread may call it.
HttpResponse transfer(const HttpRequest& request, std::stop_token stop);

}  // namespace pellow::platform
