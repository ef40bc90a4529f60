#pragma once

#include <string_view>

#include "base/Geometry.h"
#include "base/Json.h"

namespace pellow {

class Driver;

/// Carries out one line of the driver's language; see docs/driver.md. The answer is {"ok":true,...} or
/// {"ok":false,"error":"..."}.
Json runCommand(Driver& driver, std::string_view line);

/// Reads "1080x1920"; throws DriverError.
Vec2 parseWindowSize(std::string_view text);

}  // namespace pellow
