#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "services/islands/IslandLayout.h"

namespace pellow {

class Node;

/// Names, places and sizes an image as a part of its island.
void placePart(Image& image, const BuildingData& layout, const ObjectDetails& part,
               RefRectSide side = RefRectSide::left);

/// Builds islands at once, from layouts that are already parsed. A part whose picture is missing is logged and left
/// out. The lists that come back hold the parts in layout order, without the background.
namespace BuildingMetaObjectPlacementJsonCreator {

/// Empty when the file is missing or is no picture.
Picture CreateSprite(const Path& pngFilePath);

/// Shows the background in `parent` and fits the parts into its rectangle.
std::vector<Image*> CreateMetaIsland(Image& parent, const BuildingData& buildingData, const Path& spritesFolder,
                                     RefRectSide refRectSide);

// These build at the layout's own size, each part under a child of `parent` that is named after its layer. Those that
// take a text throw JsonError when it is no layout.

/// Builds one part; null when the layout has none of that name or its picture is missing.
Image* GenerateImage(const std::string& json, Node& parent, const std::string& objectName, const Path& spritesFolder,
                     RefRectSide refSide);
/// Sizes `parent` as the background, and builds the parts named in `filter`, or all of them.
std::vector<Image*> CreateBuildingMeta(const Node& canvas, Image& parent, const std::string& json,
                                       const Path& spritesFolder, const std::optional<std::set<std::string>>& filter,
                                       RefRectSide refRectSide);
/// Also moves `parent` to its side of the canvas.
std::vector<Image*> GenerateBuilding(const Node& canvas, Image& parent, const BuildingData& buildingData,
                                     const Path& spritesFolder, RefRectSide refRectSide);

/// A copy of the picture's pixels.
Picture ExtractTexture(const Picture& sprite);
void SaveTextureAsPNG(const Picture& texture, const Path& path);

}  // namespace BuildingMetaObjectPlacementJsonCreator
}  // namespace pellow
