/*
 * Fits nodes to the screen: one component maps the safe area to anchors and signals size changes,
 * one stretches a background over the canvas, and one lowers a header. The first reacts to
 * resizes, the second measures again in every late update, and the third acts only when called.
 */
#include "ui/shell/LayoutHelpers.h"

#include "engine/scene/Engine.h"

namespace pellow {
namespace {

constexpr float HeaderDrop = 30;

bool isWide(Vec2 size) {
    return size.y < size.x;
}

/// Rounding must not count as a change, or the window would be redrawn in every frame.
bool differs(Vec2 a, Vec2 b) {
    const Vec2 gap = a - b;
    return gap.x * gap.x + gap.y * gap.y > 1e-4F;
}

}  // namespace

void GameSafeAreaManager::onCreate() {
    safeAreaTransform_ = node().find("SafeArea");
    lastResolution_ = engine().viewport().screenSize();
}

void GameSafeAreaManager::ApplySafeArea() {
    if (safeAreaTransform_) {
        const Viewport& viewport = engine().viewport();
        const Rect area = viewport.safeArea();
        // Turns pixels into fractions of the screen: on a height of 2000, a safe area from 100 to
        // 1900 gives anchors 0.05 and 0.95.
        const Vec2 perPixel{1 / viewport.screenSize().x, 1 / viewport.screenSize().y};
        safeAreaTransform_->setAnchors(area.min() * perPixel, area.max() * perPixel).setInsets({});
    }
}

void GameSafeAreaManager::onResize() {
    const Vec2 before = std::exchange(lastResolution_, engine().viewport().screenSize());
    ApplySafeArea();
    if (before != lastResolution_) {
        onResolutionChange.emit();
    }
    // Going from 1080x1920 to 1920x1080 emits both signals, while 1080x1920 to 1080x2000 emits
    // only the first. A square counts as portrait.
    if (isWide(before) != isWide(lastResolution_)) {
        onOrientationChange.emit();
    }
}

Vec2 GameSafeAreaManager::GetCanvasSize() {
    return engine().viewport().canvasSize();
}

Vec2 GameSafeAreaManager::GetSafeAreaSize() {
    const auto* first = engine().canvas().getInChildren<GameSafeAreaManager>();
    return first && first->safeAreaTransform_ ? first->safeAreaTransform_->size() : GetCanvasSize();
}

bool GameSafeAreaManager::isLandscape() {
    return isWide(engine().viewport().screenSize());
}

void CanvasBackgroundFitter::Fit() {
    const Node* parent = node().parent();
    const Rect root = engine().root().worldRect();
    // A parent that has shrunk to nothing, as a dialog does before it grows in, has no space to measure in.
    if (!parent || root.empty() || parent->worldRect().empty()) {
        return;
    }
    // Measured in the parent's units: under a parent scaled to 0.5, a canvas 1000 wide needs a
    // node 2000 wide.
    const Rect cover = parent->worldTransform().inverse().bounds(root);
    node().setAnchor(Anchor::Center).setPivot(Anchor::Center).setScale(1);
    if (differs(node().size(), cover.size())) {
        node().setSize(cover.size());
    }
    if (const Vec2 place{parent->rect().center().x, cover.center().y}; differs(node().position(), place)) {
        node().setPosition(place);
    }
}

void FooterScreenHeaderOffset::ApplyOffset(bool apply) {
    if (!header_) {
        return;
    }
    // Recorded only once, so applying twice still lowers the header by 30, not 60. Removing an
    // offset that was never applied does nothing.
    if (apply && !originalPosition_) {
        originalPosition_ = header_->offset();
    }
    if (originalPosition_) {
        header_->setOffset(*originalPosition_ - Vec2{0, apply ? HeaderDrop : 0});
    }
}

}  // namespace pellow
