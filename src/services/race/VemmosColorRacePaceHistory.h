#pragma once

#include "colorrace/ColorRacePorts.h"

namespace pellow {

/// How long this account took over its latest campaign levels, race or no race. For levels older than the history, the
/// database's best time stands in.
class VemmosColorRacePaceHistory final : public IColorRacePaceHistory {
public:
    static std::string Key();
    /// Only a level's first completion counts. One that was skipped or played by the game itself has no usable time.
    static void Record(int levelId, int playMs, bool skipped, bool replay, bool automated);

    std::vector<ColorRacePaceSample> RecentCompletions(int limit) override;
};

}  // namespace pellow
