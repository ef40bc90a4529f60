#pragma once

#include <string>

#include "model/Delegates.h"
#include "services/cloud/ApiCodes.h"

namespace pellow {

/// One call to the legacy form-post backend. The game itself has moved to the cloud document store and makes none.
///
/// Constructing it sends the call, and it need not be kept: what the answer carries is stored even if the caller has
/// gone. The callback gets Success or Failure exactly once, with the result that `applyLegacyAnswer` gives.
class ZOBUHttpRequest {
public:
    /// The operation that uploads a picture: `APISubType` is then the picture's file and `data` the name for it.
    static constexpr auto UploadFile = "UploadFile";

    /// `callBackType` is one of the codes in ApiCodes.h.
    ZOBUHttpRequest(const CallBackDelegate& callBackMethod, int callBackType, const std::string& APIName,
                    const std::string& APISubType, const std::string& data);
};

}  // namespace pellow
