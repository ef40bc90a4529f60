#pragma once

// What nearly every screen needs. Inputs.h is included where there is something to type or pick.
#include "engine/motion/Tween.h"
#include "ui/kit/Basics.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Gauges.h"
#include "ui/kit/Surface.h"
