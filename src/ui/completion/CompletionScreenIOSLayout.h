#pragma once

#include "engine/scene/Node.h"

/// Arithmetic for fitting a completion dialog to a screen with a notch. Pixels count from the screen's bottom left.
namespace pellow::CompletionScreenIOSLayout {

/// The extent of everything that `content` draws, shadows apart, in its own space. Its own rectangle if there is none.
Rect Measure(const Node& content);
/// Centres the part `bounds` of `content` in the safe area above the banner, and shrinks it until it fits.
void Fit(Node& content, const Rect& bounds, const Rect& safeArea, float bannerTopPixels);
/// Where the free part of the screen begins when no banner is active.
inline float BannerTopPixels() {
    return 0;
}

}  // namespace pellow::CompletionScreenIOSLayout
