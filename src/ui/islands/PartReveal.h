#pragma once

#include <span>
#include <vector>

#include "base/Callback.h"
#include "engine/draw/Picture.h"
#include "engine/motion/Routine.h"

namespace pellow {

class Image;

/// Shows an island's part in grey at 0 and in colour at 1.
void setRevealAmount(Image& part, float amount);
/// Shows the first `earned` parts in colour and the others in grey.
void showEarned(std::span<Image* const> parts, int earned);
/// Brings a part into colour in `revealFrameCount` steps, one a frame, however long the frames take.
Routine revealPart(Weak<Image> part, int revealFrameCount, Callback<> onRevealed = {});

/// Shows the pictures in turn over `duration`, and then hides the image.
Routine AnimateImageCoroutine(Weak<Image> image, std::vector<Picture> sprites, Seconds duration);
/// The alpha is held between 0 and 1.
void SetImageAlpha(Image* image, float alpha);
/// Holds the value within the first range, and maps that range onto the second.
float RemapRange(float value, float inMin, float inMax, float outMin, float outMax);

}  // namespace pellow
