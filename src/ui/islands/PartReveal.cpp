#include "ui/islands/PartReveal.h"

#include "engine/widgets/Image.h"

namespace pellow {
namespace {

/// Dims the grey, or snow and clouds would look the same before and after.
constexpr Color GreyTint = Color::hex(0xA4A9D2);

}  // namespace

void setRevealAmount(Image& part, float amount) {
    part.setSaturation(amount).setColor(lerp(GreyTint, Color::White, amount));
}

void showEarned(std::span<Image* const> parts, int earned) {
    for (int i = 0; i < std::ssize(parts); ++i) {
        setRevealAmount(*parts[i], i < earned ? 1 : 0);
    }
}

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

}  // namespace pellow
