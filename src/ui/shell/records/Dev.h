#pragma once

#include "base/Callback.h"

// The init records of the developer's screens; DevConsoleLog takes none.
namespace pellow {

/// Opens DevMenu and GoogleSignInTest.
struct DevMenuData {
    Callback<> onPop;
};

/// Opens DevDBScreen.
struct DevDBScreenData {
    Callback<> onPop;
};

}  // namespace pellow
