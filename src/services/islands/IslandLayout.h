#pragma once

#include <optional>
#include <string>

#include "base/Files.h"
#include "base/Geometry.h"
#include "model/records/Islands.h"

namespace pellow {

/// Where one island's files are. Names come from outside: one that would leave its folder gives an empty path, which
/// names no file.
struct IslandFiles {
    Path spritesFolder;
    Path layout;

    static IslandFiles of(const Path& extractionFolder, const Path& layoutFolder, const std::string& islandName);
};

/// The PNG file of a layout's entry; empty when its name would leave the folder.
Path spritePath(const Path& spritesFolder, const ObjectDetails& entry);

/// Nothing for a text that is not a layout. Safe on any thread.
std::optional<BuildingData> parseLayout(const std::string& json);
/// The text of a layout file; nothing when it is missing, or longer than a layout can sensibly be, as a file that an
/// archive brings may be. Safe on any thread.
std::optional<std::string> readLayoutText(const Path& file);

/// Multiplies the horizontal offsets of an island's parts.
enum class RefRectSide { left = 1, right = -1 };

/// The pixels in one authoring unit.
Vec2 perUnitSize(const BuildingData& layout);
/// A part's centre, from the centre of the island's container.
Vec2 partPosition(const BuildingData& layout, const ObjectDetails& part, RefRectSide side = RefRectSide::left);
/// The scale at which the widest part and the tallest part both fit an area.
float containerScale(const BuildingData& layout, Vec2 area);

}  // namespace pellow
