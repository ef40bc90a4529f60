#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/Workers.h"
#include "content/levels/LevelList.h"

namespace pellow::content {

/// Levels come in waves of this many, each from easy to hard.
inline constexpr int WaveLength = 10;

/// Makes the first `count` numbered levels. The same seed gives the same levels on any number of threads.
std::vector<ListedLevel> generateCampaign(int count, std::uint64_t seed, const Workers& workers);

/// One sentence for each level that breaks a design rule or repeats an earlier level.
std::vector<std::string> findFlaws(std::span<const ListedLevel> levels);
/// One sentence for each level that can be won in a second way. The levels must have no flaws.
std::vector<std::string> findAmbiguities(std::span<const ListedLevel> levels, const Workers& workers);

}  // namespace pellow::content
