#pragma once

#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/Files.h"
#include "model/records/Islands.h"
#include "model/records/Levels.h"
#include "services/levels/LevelStart.h"

// The init records of the island screens.
namespace pellow {

/// Opens MetaVerseManager.
struct MetaVerseScreenData {
    bool fromDevMenu = false;  ///< Next and back only close the screen.
    std::vector<MetaIslandsDef> islandsDefs;
    Path localFolderPath;      ///< Holds a folder of pictures for each island.
    Path jsonFolderLocalPath;  ///< Holds a layout file for each island.
    Callback<> onPop;
    int maxLevelNo = 0;
    bool isStageScreenPending = false;  ///< The stage's completion screen follows, with `levelstats`.
    LevelStats levelstats;
    /// The campaign's level that Next starts; none after the last one.
    std::optional<LevelChoice> next;
};

/// Opens MetaDisplayScreenNew.
struct MetaDisplayScreenNewData {
    std::vector<MetaIslandsDef> islandsDefs;
    Path localFolderPath;      ///< Holds a folder of pictures for each island.
    Path jsonFolderLocalPath;  ///< Holds a layout file for each island.
    Callback<bool> onPop;
};

/// Opens MetaDisplayScreen.
struct MetaDisplayScreenData {
    Callback<> onPop;
};

}  // namespace pellow
