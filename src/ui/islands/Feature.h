#pragma once

namespace pellow {

class ScreenRegistry;

/// The piece reveal, the gallery and the paged viewer.
void addIslandScreens(ScreenRegistry& registry);

}  // namespace pellow
