#pragma once

namespace pellow {

struct BaseProfile;

enum class Login { Guest, Facebook, Apple, Google };

/// Whether the profile has no identity attached to it.
bool isGuest(const BaseProfile& profile);
/// The sign-in that holds on this device now, which is the one the player can sign out of.
Login activeLogin();

}  // namespace pellow
