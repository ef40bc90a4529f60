#pragma once

#include <stop_token>

#include "platform/Http.h"

namespace pellow::platform {

/// Opens the network library unless it is open, and tells whether it is there. Carrying out a request opens it when
/// needed, and waits for it if another thread is opening it; this is for opening it ahead, on a thread of the caller's
/// choosing.
bool openNetworkLibrary();

/// Carries out a request over the network and waits for its end. Any thread may call it. The first call opens the
/// network library, and calls on other threads meanwhile wait for it; without the library, the answer says that the
/// client could not be started.
HttpResponse transfer(const HttpRequest& request, std::stop_token stop);

}  // namespace pellow::platform
