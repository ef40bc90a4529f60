#pragma once

#include <span>

#include "base/Callback.h"
#include "engine/motion/Routine.h"

namespace pellow {

class Image;

/// Shows an island's part in grey at 0 and in colour at 1.
void setRevealAmount(Image& part, float amount);
/// Shows the first `earned` parts in colour and the others in grey.
void showEarned(std::span<Image* const> parts, int earned);
/// Brings a part into colour in `revealFrameCount` steps, one a frame, however long the frames take.
Routine revealPart(Weak<Image> part, int revealFrameCount, Callback<> onRevealed = {});

}  // namespace pellow
