#pragma once

namespace pellow {

class ScreenRegistry;

/// The leaderboards, the gifts and the notification offer, which it also hands to the push service.
void addSocialScreens(ScreenRegistry& registry);

}  // namespace pellow
