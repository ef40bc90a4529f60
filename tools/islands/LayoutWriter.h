#pragma once

#include <vector>

#include "base/Files.h"
#include "islands/IslandDrawing.h"

namespace pellow {

namespace BuildingMetaObjectPlacementJsonCreator {

/// Writes the layout file of a layered picture. Throws std::runtime_error when it has no background layer or the file
/// cannot be written.
void GenerateBuildingMetaJSON(const LayeredPicture& buildingSetup, const Path& filePath);

}  // namespace BuildingMetaObjectPlacementJsonCreator

/// The layered pictures being authored, whose layouts are written beside a data folder.
struct PSDSceneScript {
    Path dataFolder;
    std::vector<const LayeredPicture*> importedPSDTransform;

    Path outputFolder() const;
    void CreateJSON() const;
};

}  // namespace pellow
