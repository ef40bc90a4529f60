/*
 * Scales and places a dialog anew each frame, so it follows a resize even when no pop-in runs. The
 * scale is the pop-in's share times the fit, which is worked out from the safe area alone.
 */
#include "ui/race/ColorRaceDialogFitter.h"

#include "engine/scene/Engine.h"
#include "ui/race/ColorRaceScreenFitter.h"
#include "ui/race/Timing.h"

namespace pellow {
namespace {

constexpr float RevealDelay = 0.033F;
constexpr float RevealDuration = 0.464F;

}  // namespace

void ColorRaceDialogFitter::RefreshLayout() {
    if (!node().parent() || designBounds.empty()) {
        return;
    }
    const Rect area = safeArea().inset(padding);
    if (area.empty()) {
        return;
    }
    float fit = std::min(1.0F, area.height / designBounds.height);
    // Each side is measured from the parent's origin, where the dialog stays horizontally. With
    // the default bounds and an area from -516 to 516, 1872 high, the height allows 0.975 and the
    // sides 0.956, so 0.956 wins.
    if (designBounds.x < 0) {
        fit = std::min(fit, std::min(area.x, 0.0F) / designBounds.x);
    }
    if (designBounds.max().x > 0) {
        fit = std::min(fit, std::max(area.max().x, 0.0F) / designBounds.max().x);
    }
    // The position uses the fit without the pop-in's share, so the dialog does not drift while it
    // grows.
    node().setScale(reveal_ * fit).setPosition({0, area.center().y - fit * designBounds.center().y});
}

Rect ColorRaceDialogFitter::safeArea() const {
    const Node& parent = *node().parent();
    const Viewport* camera = ColorRaceScreenFitter::CanvasCamera(parent);
    if (!camera) {
        return parent.rect();
    }
    const auto toParent = [&](Vec2 pixel) {
        return parent.toLocal((pixel - camera->screenSize() / 2) / camera->scaleFactor());
    };
    const Rect safe = camera->safeArea();
    return parent.rect().intersection(Rect::between(toParent(safe.min()), toParent(safe.max())));
}

void ColorRaceDialogFitter::PlayPopIn() {
    reveal_ = elapsed_ = 0;
    animating_ = true;
    RefreshLayout();
}

void ColorRaceDialogFitter::AdvanceReveal(float deltaTime) {
    if (animating_) {
        elapsed_ += std::max(deltaTime, 0.0F);
        // Negative during the delay; it reaches 1 after 0.033 + 0.464 = 0.497 seconds.
        const float share = (elapsed_ - RevealDelay) / RevealDuration;
        animating_ = share < 1;
        reveal_ = share <= 0 ? 0 : (animating_ ? outBack(share) : 1);
    }
    RefreshLayout();
}

void ColorRaceDialogFitter::ShowImmediately() {
    // Called for its reset of the pop-in; the component stays enabled.
    onDisable();
    RefreshLayout();
}

void ColorRaceDialogFitter::lateUpdate() {
    AdvanceReveal(engine().deltaTime());
}

void ColorRaceDialogFitter::onDisable() {
    animating_ = false;
    reveal_ = 1;
}

}  // namespace pellow
