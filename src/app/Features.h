#pragma once

namespace pellow {

class ScreenRegistry;

/// Registers the scenes and screens of every feature.
void addFeatures(ScreenRegistry& registry);

}  // namespace pellow
