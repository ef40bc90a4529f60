/*
 * Turns a picture's layers into a JSON layout that places and sizes each one relative to the
 * background. The background is measured first, because the fractions of the other layers are
 * worked out from it. The scene does this for each picture it holds and names the file after the
 * picture.
 */
#include "islands/LayoutWriter.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "model/records/Islands.h"

namespace pellow {
namespace {

// The x and y of this rectangle are the layer's centre, not a corner.
LayoutRect rectOf(const PictureLayer& layer) {
    return {{layer.position.x, layer.position.y}, layer.sprite.size().x, layer.sprite.size().y};
}

// The layout's reference rectangle and world area must be set before this call. With a background
// 800 wide and high centred at 400, 400, a layer of 80 by 200 centred at 600, 300 gets the
// position 0.25, -0.125 and the size 0.1, 0.25.
ObjectDetails describe(const PictureLayer& layer, const BuildingData& layout) {
    const LayoutRect rect = rectOf(layer);
    return {.name = layer.name,
            .rect = rect,
            .layer = layer.order,
            .spriteName = layer.sprite.name(),
            .positionPercentages = {(rect.x - layout.worldAreaCenter.x) / layout.worldAreaSize.x,
                                    (rect.y - layout.worldAreaCenter.y) / layout.worldAreaSize.y},
            .sizePercentages = {rect.width / layout.referenceRect.width, rect.height / layout.referenceRect.height}};
}

}  // namespace

void BuildingMetaObjectPlacementJsonCreator::GenerateBuildingMetaJSON(const LayeredPicture& buildingSetup,
                                                                      const Path& filePath) {
    const auto background = std::ranges::find(buildingSetup.layers, ObjectDetails::BackgroundName, &PictureLayer::name);
    if (background == buildingSetup.layers.end() || !background->sprite) {
        throw std::runtime_error(buildingSetup.name + " has no background");
    }

    BuildingData layout;
    const LayoutRect reference = rectOf(*background);
    layout.referenceRect = reference;
    layout.aspectRatio = reference.width / reference.height;
    layout.worldAreaCenter = {{reference.x, reference.y}, 0};
    // Twice the centre is the full extent only because the background starts at the origin.
    layout.worldAreaSize = {{2 * reference.x, 2 * reference.y}, 0};
    for (const PictureLayer& layer : buildingSetup.layers) {
        if (layer.sprite) {
            layout.objectDetails.push_back(describe(layer, layout));
        }
    }
    std::ranges::stable_sort(layout.objectDetails, {}, &ObjectDetails::layer);

    std::error_code error;
    // A failure here is only logged; whether the file can be written decides the outcome.
    std::filesystem::create_directories(filePath.parent_path(), error);
    if (error) {
        logError("Error creating directories: {}", error.message());
    }
    replaceFile(filePath, toJsonText(layout));
}

Path PSDSceneScript::outputFolder() const {
    // The path is worked out as text, so the data folder need not exist: `work/pictures` gives
    // `work/MetaVersePlacementJson`.
    return (dataFolder / "../MetaVersePlacementJson").lexically_normal();
}

void PSDSceneScript::CreateJSON() const {
    std::filesystem::create_directories(outputFolder());
    for (std::size_t index = 0; index < importedPSDTransform.size(); ++index) {
        const LayeredPicture* picture = importedPSDTransform[index];
        if (!picture) {
            logWarning("Imported PSD Transform at index {} is null. Skipping JSON creation for this transform.", index);
            continue;
        }
        const Path file = outputFolder() / (picture->name + ".json");
        BuildingMetaObjectPlacementJsonCreator::GenerateBuildingMetaJSON(*picture, file);
        logInfo("Json File Created at : {}", file.string());
    }
}

}  // namespace pellow
