#pragma once

#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "model/records/Social.h"

/// Ranks the players' cloud profiles by the levels they have completed. A `tab` is a LeaderBoardTypes value: only the
/// country and the league narrow the field.
namespace pellow::Rankings {

/// The best hundred visible players, without those who have completed nothing; possibly nobody.
void FetchLBDataFromFirebase(int tab, Callback<int, const std::vector<LeaderBoard>&> done);
/// The place after everybody who is ahead of the player. Only the global, country and league tabs have one.
void FetchOwnRank(int tab, Callback<int, const std::optional<LeaderBoard>&> done);

/// A league is those who installed the game between these two days. It ends on the player's own install day, and
/// reaches back as far as that day lies behind, from one day up to thirty.
DateTime getLeagueStartDt();
DateTime getLeagueEndDt();

}  // namespace pellow::Rankings
