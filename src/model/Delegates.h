#pragma once

#include <any>

#include "base/Callback.h"

namespace pellow {

/// The end of an operation: a status of Constants and, for some operations, a result. Prefer a Callback with the
/// result's own type wherever one operation has one kind of result.
using CallBackDelegate = Callback<int, const std::any&>;

/// The end of an operation that only has a status.
using StatusCallBackDelegate = Callback<int>;

}  // namespace pellow
