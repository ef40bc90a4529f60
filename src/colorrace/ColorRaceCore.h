#pragma once

#include <memory>

#include "base/Instance.h"
#include "colorrace/ColorRaceLog.h"
#include "colorrace/ColorRaceService.h"
#include "colorrace/dev/ColorRaceDebugOverrides.h"
#include "colorrace/dev/ColorRaceDevControls.h"

namespace pellow {

/// Owns what the event has only one of. It must live for as long as anything of this layer is used.
class ColorRaceCore : public Instance<ColorRaceCore> {
public:
    ColorRaceLog log;
    ColorRaceDebugOverrides overrides;
    ColorRaceDevControls devControls;

private:
    friend class ColorRaceService;

    /// Null until `ColorRaceService::Initialize` has succeeded.
    std::unique_ptr<ColorRaceService> service_;
};

}  // namespace pellow
