#pragma once

#include <vector>

#include "ui/kit/Buttons.h"

// The developer menu's buttons that open a screen with sample data. The screens are the real ones: a reward that is
// claimed in a preview is paid.
namespace pellow::dev {

std::vector<kit::ButtonDef> dialogPreviews();
std::vector<kit::ButtonDef> gamePreviews();
std::vector<kit::ButtonDef> promptPreviews();

}  // namespace pellow::dev
