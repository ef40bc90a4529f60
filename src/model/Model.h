#pragma once

#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"

namespace pellow {

/// Owns the shared state. The clock and the platform must exist first.
struct Model {
    Globals globals;
    UIGlobals uiGlobals;
    EventBusManager eventBus;
};

}  // namespace pellow
