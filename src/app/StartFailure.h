#pragma once

#include <string>

namespace pellow {

/// Shows in a window why the game cannot start, for the player who has no terminal, and returns when it is closed.
/// Without a display, or without the packaged fonts, it does nothing.
void showStartFailure(const std::string& reason);

}  // namespace pellow
