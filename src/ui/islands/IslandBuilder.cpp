/*
 * Turns a parsed island layout and a folder of pictures into image nodes. The builders share one
 * loop, which puts the background on the parent and asks a callback for the node that holds a
 * part. CreateMetaIsland() answers with a single scaled container, the others with a holder for
 * the part's layer. CreateBuildingMeta() parses and filters a layout, then hands it to
 * GenerateBuilding(), which also shifts the parent sideways.
 */
#include "ui/islands/IslandBuilder.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/draw/Bitmap.h"
#include "engine/scene/Node.h"

namespace pellow {

void placePart(Image& image, const BuildingData& layout, const ObjectDetails& part, RefRectSide side) {
    // The layout's rectangle decides the size, so the picture has to fill it whatever its own
    // pixel size is.
    image.setFit(ImageFit::Stretch);
    image.node()
        .setName(part.name)
        .place(Anchor::Center, partPosition(layout, part, side), {part.rect.width, part.rect.height})
        .setScale(1);
}

namespace BuildingMetaObjectPlacementJsonCreator {
namespace {

/// `holderOf` gives the node that a part goes under.
std::vector<Image*> buildParts(Image& parent, const BuildingData& layout, const Path& spritesFolder, RefRectSide side,
                               const std::function<Node&(const ObjectDetails&)>& holderOf) {
    std::vector<Image*> parts;
    for (const ObjectDetails& entry : layout.objectDetails) {
        const Picture sprite = CreateSprite(spritePath(spritesFolder, entry));
        if (!sprite) {
            // A missing picture leaves no gap in the list, so an index into the result can differ
            // from the index in the layout.
            logWarning("GenerateIsland: Png Not Found : {}.png", entry.spriteName);
        } else if (entry.isBackground()) {
            parent.setPicture(sprite);
        } else {
            parts.push_back(&holderOf(entry).spawn<Image>(entry.name, sprite));
            placePart(*parts.back(), layout, entry, side);
        }
    }
    return parts;
}

/// Keeps the holders in the order of their layers.
Node& layerHolder(Node& parent, int layer) {
    // Walks the children up to the first higher number and inserts there, which relies on the
    // holders being sorted already. With children "1" and "3", layer 2 stops at index 1 and lands
    // between them.
    int index = 0;
    for (; index < parent.childCount(); ++index) {
        const auto other = parseInt(parent.child(index).name());
        if (other == layer) {
            return parent.child(index);
        }
        if (other > layer) {
            break;
        }
    }
    return parent.addChild(std::to_string(layer)).setSiblingIndex(index);
}

}  // namespace

Picture CreateSprite(const Path& pngFilePath) {
    return Picture::fromFile(pngFilePath);
}

std::vector<Image*> CreateMetaIsland(Image& parent, const BuildingData& buildingData, const Path& spritesFolder,
                                     RefRectSide refRectSide) {
    Node& container = parent.node().addChild("Container").setSize(parent.node().size());
    // The container is scaled as a whole, so the parts inside keep the layout's own units. It
    // needs its size first, because the scale is worked out from it.
    container.setScale(containerScale(buildingData, container.size()));
    return buildParts(parent, buildingData, spritesFolder, refRectSide,
                      [&](const ObjectDetails&) -> Node& { return container; });
}

Image* GenerateImage(const std::string& json, Node& parent, const std::string& objectName, const Path& spritesFolder,
                     RefRectSide refSide) {
    const auto layout = fromJsonText<BuildingData>(json);
    // The first part of that name wins if the layout holds several.
    const auto part = std::ranges::find(layout.objectDetails, objectName, &ObjectDetails::name);
    if (part == layout.objectDetails.end()) {
        return nullptr;
    }
    const Picture sprite = CreateSprite(spritePath(spritesFolder, *part));
    if (!sprite) {
        logWarning("CreateBuildingMeta:Png Not Found : {}.png", part->spriteName);
        return nullptr;
    }
    // The holder is looked up after the picture has loaded, so a missing file leaves no empty
    // layer behind.
    Image& image = layerHolder(parent, part->layer).spawn<Image>(part->name, sprite);
    placePart(image, layout, *part, refSide);
    return &image;
}

std::vector<Image*> CreateBuildingMeta(const Node& canvas, Image& parent, const std::string& json,
                                       const Path& spritesFolder, const std::optional<std::set<std::string>>& filter,
                                       RefRectSide refRectSide) {
    auto layout = fromJsonText<BuildingData>(json);
    // The position goes back to zero because GenerateBuilding() shifts the parent from where it
    // stands; without this a rebuild would add a second shift.
    parent.node().setSize({layout.referenceRect.width, layout.referenceRect.height}).setPosition({});
    // No filter keeps the whole layout, while an empty set builds nothing. The background is
    // filtered by name like the rest, so it has to be in the set to be shown.
    if (filter) {
        std::erase_if(layout.objectDetails, [&](const ObjectDetails& entry) { return !filter->contains(entry.name); });
    }
    return GenerateBuilding(canvas, parent, layout, spritesFolder, refRectSide);
}

std::vector<Image*> GenerateBuilding(const Node& canvas, Image& parent, const BuildingData& buildingData,
                                     const Path& spritesFolder, RefRectSide refRectSide) {
    const auto text = [](Vec2 vector) { return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y); };
    logInfo("GenerateBuilding:perUnitSize:{}", text(perUnitSize(buildingData)));
    auto parts = buildParts(parent, buildingData, spritesFolder, refRectSide,
                            [&](const ObjectDetails& part) -> Node& { return layerHolder(parent.node(), part.layer); });

    const Vec2 reference{buildingData.referenceRect.width, buildingData.referenceRect.height};
    // Scales the layout's width as if its height filled the canvas. On a canvas of 1080 by 1920, a
    // layout of 400 by 960 gives a multiplier of 2, a width of 800 and a difference of 280, so x
    // changes by 140 times the side's number. A height of zero falls back to 1 and avoids the
    // division.
    const float multiplier = reference.y > 0 ? canvas.height() / reference.y : 1;
    const float width = reference.x * multiplier;
    const float difference = canvas.width() - width;
    parent.node().setX(parent.node().position().x - difference / 2 * static_cast<float>(refRectSide));
    logInfo(
        "GenerateBuilding:Parent Pos:{}:multipler:{}:width:{}:difference:{}:canvas.sizeDelta:{}:"
        "buildingData.referenceRect.size:{}",
        text(parent.node().position()), multiplier, width, difference, text(canvas.size()), text(reference));
    return parts;
}

Picture ExtractTexture(const Picture& sprite) {
    return Picture(sprite.pixels(), sprite.name());
}

void SaveTextureAsPNG(const Picture& texture, const Path& path) {
    texture.savePng(path);
    logInfo("Saved texture as PNG: {}", path.string());
}

}  // namespace BuildingMetaObjectPlacementJsonCreator
}  // namespace pellow
