#pragma once

#include <any>

namespace pellow {

struct ZOBUResponse;

/// Stores what a successful answer of the legacy backend carries, and gives the call's result: a record, a std::vector
/// of records, the envelope, the data's text, or nothing.
///
/// Throws for data of the wrong shape or a database error. What has been written by then stays.
std::any applyLegacyAnswer(int code, const ZOBUResponse& envelope);

}  // namespace pellow
