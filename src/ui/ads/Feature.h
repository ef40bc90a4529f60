#pragma once

namespace pellow {

class ScreenRegistry;

/// The video, ad-break and offer screens, the prompts, the rating, and the pages about the game and its maker.
void addAdsScreens(ScreenRegistry& registry);

}  // namespace pellow
