/*
 * Locates an island's files, reads its layout, and converts authoring units into positions and a
 * scale for the screen. Names are joined through one checked helper, and the geometry functions
 * work only on the layout they are given.
 */
#include "services/islands/IslandLayout.h"

#include <algorithm>

namespace pellow {
namespace {

// An empty folder is not joined, as the result would be a path relative to the working directory.
Path inside(const Path& folder, const std::string& name) {
    return folder.empty() ? Path{} : safeJoin(folder, name).value_or(Path{});
}

// Lets a layout with a zero size give a finite result instead of a division by zero.
float divisor(float value) {
    return value == 0 ? 1 : value;
}

}  // namespace

IslandFiles IslandFiles::of(const Path& extractionFolder, const Path& layoutFolder, const std::string& islandName) {
    return {inside(extractionFolder, islandName), inside(layoutFolder, islandName + ".json")};
}

Path spritePath(const Path& spritesFolder, const ObjectDetails& entry) {
    return inside(spritesFolder, entry.spriteName + ".png");
}

std::optional<BuildingData> parseLayout(const std::string& json) {
    try {
        return fromJsonText<std::optional<BuildingData>>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::optional<std::string> readLayoutText(const Path& file) {
    // A layout of an island's dozen parts takes about 3 KB.
    constexpr std::size_t MaxLayoutBytes = 1 << 20;
    return readFile(file, MaxLayoutBytes);
}

Vec2 perUnitSize(const BuildingData& layout) {
    const LayoutRect& reference = layout.referenceRect;
    return {reference.width / divisor(reference.x), reference.height / divisor(reference.y)};
}

// With 10 pixels per unit, a centre of (2, 1) and a part at (6, 4), the offset (4, 3) gives (20,
// 15), or (-20, 15) for the right side.
Vec2 partPosition(const BuildingData& layout, const ObjectDetails& part, RefRectSide side) {
    const Vec2 offset{part.rect.x - layout.worldAreaCenter.x, part.rect.y - layout.worldAreaCenter.y};
    return perUnitSize(layout) * 0.5F * offset * Vec2{static_cast<int>(side), 1};
}

// Width and height may come from different parts: 100x50 and 60x100 count as 100x100, so an area
// of 300x200 gives 2. Backgrounds are left out and may overflow the area.
float containerScale(const BuildingData& layout, Vec2 area) {
    Vec2 largest;
    for (const ObjectDetails& entry : layout.objectDetails) {
        if (!entry.isBackground()) {
            largest = {std::max(largest.x, entry.rect.width), std::max(largest.y, entry.rect.height)};
        }
    }
    return std::min(area.x / divisor(largest.x), area.y / divisor(largest.y));
}

}  // namespace pellow
