/*
 * Fits the stage screen's content between the coin counter above and the banner below. The
 * one-argument ApplySafeArea works out the banner's top and the covered part of the screen in
 * pixels and hands them to the other overload. That one anchors the safe area first, because
 * header, banner and content are then measured in its units. `stage` and `counter` may be null,
 * but the other nodes must be set beforehand.
 */
#include "ui/completion/StageLayout.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "ui/completion/CompletionScreenIOSLayout.h"
#include "ui/completion/Parts.h"

namespace pellow {
namespace {

constexpr float PhoneBanner = 50;
constexpr float TabletBanner = 90;
constexpr float TabletShape = 0.62F;
constexpr float FullHeaderWidth = 500;
constexpr float SmallestScale = 0.01F;

}  // namespace

float StageLayout::bannerHeightPixels(Vec2 screenSize, float density) {
    const float shape = std::min(screenSize.x, screenSize.y) / std::max(screenSize.x, screenSize.y);
    // 1536 by 2048 has the shape 0.75 and counts as a tablet, so a density of 2 gives 180 pixels;
    // 1080 by 1920 has 0.5625 and gives 100.
    return (shape >= TabletShape ? TabletBanner : PhoneBanner) * std::max(density, 1.0F);
}

void StageLayout::ApplySafeArea(const Rect& safeArea) const {
    const Viewport& viewport = engine().viewport();
    const Vec2 screenSize = viewport.screenSize();
    float bannerTop = CompletionScreenIOSLayout::BannerTopPixels();
    if (globals().isBannerActive && globals().userProfile) {
        const float density = kit::BannerHeight * viewport.scaleFactor() / PhoneBanner;
        bannerTop = safeArea.y + bannerHeightPixels(screenSize, density);
    }
    // From the screen's size, not its corners: those move while it grows in or is covered.
    const Vec2 covered = safeAreaRoot->parent()->size() * viewport.scaleFactor();
    ApplySafeArea(safeArea, bannerTop, {(screenSize.x - covered.x) / 2, 0, covered.x, covered.y});
}

void StageLayout::ApplySafeArea(const Rect& safeArea, float bannerTopPixels, const Rect& viewport) const {
    if (viewport.empty()) {
        return;
    }
    const Vec2 perPixel{1 / viewport.width, 1 / viewport.height};
    safeAreaRoot->setAnchors((safeArea.min() - viewport.min()) * perPixel, (safeArea.max() - viewport.min()) * perPixel)
        .setInsets({});

    const float headerScale = std::min(1.0F, safeAreaRoot->width() / FullHeaderWidth);
    // The content keeps below the counter, which a tall window lowers with the HUD's banner.
    const float header =
        std::max(headerScale * coinHeader->setScale(headerScale).height() - coinHeader->offset().y, counterReach());
    // From pixels to the root's units: a banner top at 150, a safe area 800 high that starts at
    // 50, and a root 1600 high give 100 * 1600 / 800 = 200.
    const float banner =
        std::max(0.0F, bannerTopPixels - safeArea.y) * safeAreaRoot->height() / std::max(1.0F, safeArea.height);
    const Vec2 room = contentArea->stretch({kit::Gap, kit::Gap + header, kit::Gap, kit::Gap + banner}).size();

    const float scale = std::max(SmallestScale, std::min(room.x / layoutBounds.x, room.y / layoutBounds.y));
    content->setScale(scale).setOffset({});
    if (stage) {
        // Back to its base height first, or the last stretch would count as content and hide the
        // spare height. Room for 1800 at scale 0.9 and content of 1500 leave 2000 - 1500 = 500 for
        // the stage.
        stage->setHeight(stageHeight);
        content->layoutNow();
        if (const float spare = room.y / scale - content->height(); spare > 0) {
            stage->setHeight(stageHeight + spare);
            content->layoutNow();
        }
    }
    MatchLevelCompletionActionSize(scale);
}

float StageLayout::counterReach() const {
    if (!counter || !counter->parent()) {
        return 0;
    }
    // From the strip that holds the counter, which the reveal leaves at its size.
    const Node& strip = *counter->parent();
    const Rect own = strip.rect();
    const Vec2 foot = strip.toWorld({own.center().x, own.center().y - counter->height() / 2});
    return safeAreaRoot->rect().max().y - safeAreaRoot->toLocal(foot).y;
}

void StageLayout::MatchLevelCompletionActionSize(float contentScale) const {
    // Divided by the content's scale to cancel it: a factor of 0.8 in content at 0.5 gives 1.6,
    // which shows as 0.8.
    actionButtons->setScale(std::max(SmallestScale, completion::dialogFactor()) / contentScale);
}

}  // namespace pellow
