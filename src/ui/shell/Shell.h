#pragma once

// What nearly every screen needs, next to ui/kit/Kit.h.
#include "services/MusicController.h"
#include "ui/shell/Scenes.h"
#include "ui/shell/Screen.h"
#include "ui/shell/ScreensManager.h"
#include "ui/shell/TransitionManager.h"
#include "ui/shell/records/Dialogs.h"
