#pragma once

#include <stop_token>

#include "platform/Http.h"

namespace pellow::platform {

/// Carries out a request over the network and waits for its end. Any thread may call it. The first call opens the
/// network library, and calls on other threads meanwhile wait for it; without the library, the answer says that the
/// client could not be started.
HttpResponse transfer(const HttpRequest& request, std::stop_token stop);

}  // namespace pellow::platform
