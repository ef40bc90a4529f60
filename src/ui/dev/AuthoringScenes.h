#pragma once

namespace pellow {

class ScreenRegistry;

/// Three scenes that nothing in the game leads to: "PrefabBuilder", "Test" and "AdBreak_Test".
void addAuthoringScenes(ScreenRegistry& registry);

}  // namespace pellow
