#pragma once

#include <string_view>

#include "base/Instance.h"
#include "base/Lifetime.h"

namespace pellow {

/// Turns the application's pause and resume into the foreground state, a new user session and the advertising that goes
/// with leaving and coming back.
class NativeEventManager : public Owner, public Instance<NativeEventManager> {
public:
    NativeEventManager();

    /// Ignored on the splash.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void ReceivedMemoryWarning(std::string_view message);
};

/// Records the system's low-memory warnings.
class MemoryManager : public Owner, public Instance<MemoryManager> {
public:
    void ReceivedMemoryWarning(std::string_view message);
};

}  // namespace pellow
