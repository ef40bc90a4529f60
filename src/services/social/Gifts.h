#pragma once

namespace pellow {

/// The gifts waiting in the player's inbox. The count keeps its name in Globals, `GiftInboxCount`, where the badges
/// read it; this is its one writer outside the reset of a sign-out.
void countInboxGifts(int count);

}  // namespace pellow
