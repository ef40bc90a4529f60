#pragma once

#include <cstddef>

namespace pellow {

// The count of the gifts waiting in the player's inbox, whose one owner these are. It keeps its name in Globals,
// `GiftInboxCount`, where the badges read it.

/// A list of gifts came from the cloud: when the player's inbox was what was asked for, these are the gifts waiting.
void giftsArrived(std::size_t count);
/// The inbox was looked at and holds no gift.
void inboxFoundEmpty();
/// The account has signed out, and the gifts that waited for it are no longer the player's.
void signedOutOfGifts();

}  // namespace pellow
