/*
 * Shows parts of a picture between grey and full colour, at rest or over a run of frames.
 * setRevealAmount does the colouring for both showEarned and revealPart, so a part at rest looks
 * just like one whose reveal has ended. The routines hold their image weakly and test it after
 * each wait.
 */
#include "ui/islands/PartReveal.h"

#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "ui/kit/Look.h"

namespace pellow {
namespace {

/// Dims the grey, or snow and clouds would look the same before and after.
constexpr Color GreyTint = kit::QuietText;

}  // namespace

void setRevealAmount(Image& part, float amount) {
    part.setSaturation(amount).setColor(lerp(GreyTint, Color::White, amount));
}

void showEarned(std::span<Image* const> parts, int earned) {
    for (int i = 0; i < std::ssize(parts); ++i) {
        setRevealAmount(*parts[i], i < earned ? 1 : 0);
    }
}

// Amount 0 gets a frame of its own: a count of 4 shows 0, 0.25, 0.5, 0.75 and 1 over five frames.
// If the part goes away on the way, onRevealed is not called.
Routine revealPart(Weak<Image> part, int revealFrameCount, Callback<> onRevealed) {
    for (int frame = 0; frame <= revealFrameCount; ++frame) {
        co_await nextFrame();
        if (!part) {
            co_return;
        }
        setRevealAmount(*part, static_cast<float>(frame) / static_cast<float>(revealFrameCount));
    }
    onRevealed();
}

// Six pictures over 0.3 s stay 0.05 s each. An empty list hides the image at once.
Routine AnimateImageCoroutine(Weak<Image> image, std::vector<Picture> sprites, Seconds duration) {
    for (std::size_t i = 0; image && i < sprites.size(); ++i) {
        image->setPicture(sprites[i]);
        co_await wait(duration / sprites.size());
    }
    if (image) {
        image->node().setActive(false);
    }
}

void SetImageAlpha(Image* image, float alpha) {
    if (image) {
        image->setAlpha(alpha);
    } else {
        logError("Image component is null.");
    }
}

// RemapRange(5, 0, 10, 100, 200) gives 150. An empty or reversed first range gives outMin, which
// also keeps the division from a zero span.
float RemapRange(float value, float inMin, float inMax, float outMin, float outMax) {
    return inMin < inMax ? lerp(outMin, outMax, (std::clamp(value, inMin, inMax) - inMin) / (inMax - inMin)) : outMin;
}

}  // namespace pellow
