/*
 * Shows a row of dots that swell one after another as a sign of waiting; it stays hidden except
 * between `begin` and `stop`.
 */
#include "ui/completion/LoaderDots.h"

#include "engine/motion/Tween.h"
#include "ui/kit/Basics.h"

namespace pellow {
namespace {

constexpr int DotCount = 3;
constexpr float DotSize = 30;
constexpr float DotDistance = 44;
constexpr Seconds SwellTime = 0.7s;
constexpr Seconds AddDelay = 0.35s;
/// The scale and the opacity of a dot at its least.
constexpr float Shrunken = 0.2F;

}  // namespace

void LoaderDots::onCreate() {
    node().setSize({DotCount * DotDistance, DotSize}).setActive(false);
    for (int i = 0; i < DotCount; ++i) {
        Node& dot = node().spawn<Box>("Dot", kit::QuietText, Box::Round).node();
        // `i - 1` centres exactly three dots, at -44, 0 and 44; another `DotCount` needs another
        // offset.
        dot.setSize({DotSize, DotSize}).setX(static_cast<float>(i - 1) * DotDistance);
    }
}

void LoaderDots::begin(Seconds firstDelay) {
    // Without this, a second `begin` would leave two tweens driving each dot.
    cancelTweens(*this);
    node().setActive(true);
    for (int i = 0; i < DotCount; ++i) {
        const auto swell = [&dot = node().child(i)](float amount) { dot.setScale(amount).setAlpha(amount); };
        // Applied at once, so a dot still in its delay waits small.
        swell(Shrunken);
        tween(*this).value(Shrunken, 1, SwellTime, swell).delay(firstDelay + i * AddDelay).yoyo();
    }
}

void LoaderDots::stop() {
    cancelTweens(*this);
    node().setActive(false);
}

}  // namespace pellow
