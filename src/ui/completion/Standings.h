#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/records/Challenges.h"
#include "model/records/Social.h"

// The results that the completion screens report. On their friends boards a row's `score` is a time in seconds.
namespace pellow::completion {

inline constexpr auto TournamentClosedText = "Tournament is CLOSED!\nYour Score will not be included in the Results.\n";
inline constexpr auto PackCompletedText = "All Levels in this pack completed.";

/// The stored row of the daily challenge being played.
std::optional<DailyChallengeDef> currentChallenge();
/// The seconds spent on all levels of the tournament being played.
int tournamentTime();
/// Whether that tournament has closed, by the server's clock.
bool isTourEnds();
/// Reports the level to the achievements, and answers whether that completed one.
bool processAchievements(bool isStageCompleted, bool isTournamentCompleted = false);

/// The first name alone, cut to 13 characters.
std::string getFirstLimitedName(const std::string& name);

/// Adds the player's row and sorts by time. The player comes after equal times.
void sortInOwnRow(std::vector<LeaderBoard>& rows, LeaderBoard own);
/// Puts the player's row before the first that is no faster, and keeps `limit` rows. Answers whether it is among them.
bool placeOwnRow(std::vector<LeaderBoard>& rows, LeaderBoard own, int limit);
/// Cuts the rows down to `count`, but keeps the last, which may be the player's.
void keepTopAndLast(std::vector<LeaderBoard>& rows, int count);

}  // namespace pellow::completion
