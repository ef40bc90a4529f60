#pragma once

#include <memory>

#include "base/Files.h"

namespace pellow {

class DatabaseCheck;

/// Owns the database and every manager. The clock, the engine, the platform and the Model must outlive it.
class Services {
public:
    /// Throws, with a message for the player, when the database cannot be opened. A check of it that was started
    /// earlier is waited for.
    explicit Services(const Path& packageDir = pellow::packageDir(), DatabaseCheck* check = nullptr);
    ~Services();

private:
    struct Managers;
    std::unique_ptr<Managers> managers_;
};

}  // namespace pellow
