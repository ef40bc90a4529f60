#pragma once

#include <string>

#include "base/Callback.h"
#include "platform/Platform.h"
#include "platform/Result.h"

namespace pellow::platform {

/// The tournament server. Each answer is the JSON text of a list of rows.
///
/// Unlike the other services it may be absent altogether, and then never answers.
class Tournaments {
public:
    using Answer = Callback<const Result<std::string>&>;

    virtual ~Tournaments() = default;

    /// The list holds the tournament that is running, or else the nearest one.
    virtual void fetchCurrent(Answer done) = 0;
    virtual void fetchLevels(int tourId, Answer done) = 0;
};

inline Tournaments& tournaments() {
    return Platform::instance().tournaments();
}

}  // namespace pellow::platform
