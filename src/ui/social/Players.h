#pragma once

#include <string>
#include <string_view>

#include "ui/kit/Gauges.h"
#include "ui/social/ListViewItemDesc.h"

// How another player is shown. Whatever they have written about themselves is trusted with nothing.
namespace pellow {

struct LeaderBoard;

/// One line of a bounded length.
std::string shownName(std::string_view name);
/// Minutes and seconds, as in "62:05". Whole days are not counted.
std::string rankedTimeText(int seconds);

/// The two-letter code of a country's English name; empty for a name that the country table lacks.
std::string countryCode(std::string_view country);
/// For an Icon; a globe for an unknown country.
std::string getUserFlag(std::string_view country);

/// The social network's picture, else the one the player has named; empty when there is neither.
std::string GetAvatarURL(const LeaderBoard& player);
/// Gives the portrait the picture once it has come, and leaves it as it is when there is none. `load` is renewed, so
/// that an earlier picture cannot arrive on top; it must not outlive the portrait.
void loadPortrait(kit::Avatar& portrait, const std::string& url, Owner& load);

/// The row of a ranking, with the flag of the player's country.
ListViewItemDesc rankingRow(const LeaderBoard& player, std::string score);
bool isOwnRow(const LeaderBoard& player);

}  // namespace pellow
