#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Numbers.h"
#include "base/Record.h"
#include "model/RemoteConfigKeys.h"

namespace pellow {

/// A colour as the island configuration holds it, each channel from 0 to 1.
struct IslandColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static IslandColor of(Color color) {
        return {color.r / 255.0F, color.g / 255.0F, color.b / 255.0F, color.a / 255.0F};
    }

    Color color() const {
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::clamp(roundToInt(value * 255), 0, 255));
        };
        return {channel(r), channel(g), channel(b), channel(a)};
    }

    void fields(Fields& field) {
        field("r", r);
        field("g", g);
        field("b", b);
        field("a", a);
    }
};

/// One island of the configuration.
struct MetaIslandsDef {
    int islandId = 0;
    /// Also names the island's picture folder and its layout file.
    std::string islandName;
    int totalParts = 0;
    IslandColor bannerColor;
    IslandColor barBaseColor;
    IslandColor progressbarColor;
    /// The top of the sky.
    IslandColor bgColor1;
    /// The bottom of the sky.
    IslandColor bgColor2;

    void fields(Fields& field) {
        field("islandId", islandId);
        field("islandName", islandName);
        field("totalParts", totalParts);
        field("bannerColor", bannerColor);
        field("barBaseColor", barBaseColor);
        field("progressbarColor", progressbarColor);
        field("bgColor1", bgColor1);
        field("bgColor2", bgColor2);
    }
};

/// The remote configuration of the islands: which there are, and where their art is.
struct MetaislandConfig {
    static constexpr std::string_view LiveKey = DataTypeExtension::GetDescription(RemoteConfigKeys::IslandConfig_Live);
    static constexpr std::string_view DebugKey =
        DataTypeExtension::GetDescription(RemoteConfigKeys::IslandConfig_Debug);
    /// A configuration that carries a lower `appVersion` is refused.
    static constexpr int MinAppVersion = 346;

    std::string configVersion;
    int appVersion = 0;
    std::string assetsBaseurl;
    std::string oldZipFolderName;
    std::string assetsZipFolderName;
    std::string jsonFolderName;
    std::vector<MetaIslandsDef> islandsDef;

    void fields(Fields& field) {
        field("configVersion", configVersion);
        field("appVersion", appVersion);
        field("assetsBaseurl", assetsBaseurl);
        field("oldZipFolderName", oldZipFolderName);
        field("assetsZipFolderName", assetsZipFolderName);
        field("jsonFolderName", jsonFolderName);
        field("islandsDef", islandsDef);
    }
};

struct LayoutVector2 {
    float x = 0;
    float y = 0;

    void fields(Fields& field) {
        field("x", x);
        field("y", y);
    }
};

struct LayoutVector3 : LayoutVector2 {
    float z = 0;

    void fields(Fields& field) {
        LayoutVector2::fields(field);
        field("z", z);
    }
};

/// A centre in authoring coordinates, y up, and a size in pixels.
struct LayoutRect : LayoutVector2 {
    float width = 0;
    float height = 0;

    void fields(Fields& field) {
        LayoutVector2::fields(field);
        field("width", width);
        field("height", height);
    }
};

/// One picture of an island's layout: the background or a part.
struct ObjectDetails {
    static constexpr std::string_view BackgroundName = "RefRact";

    std::string name;
    LayoutRect rect;
    int layer = 0;
    std::string spriteName;
    LayoutVector2 positionPercentages;
    LayoutVector2 sizePercentages;

    bool isBackground() const { return name == BackgroundName; }

    void fields(Fields& field) {
        field("name", name);
        field("rect", rect);
        field("layer", layer);
        field("spriteName", spriteName);
        field("positionPercentages", positionPercentages);
        field("sizePercentages", sizePercentages);
    }
};

/// An island's layout file. Its parts are drawn, and earned, in the order listed.
struct BuildingData {
    std::vector<ObjectDetails> objectDetails;
    LayoutRect referenceRect;
    float aspectRatio = 0;
    LayoutVector3 worldAreaCenter;
    LayoutVector3 worldAreaSize;

    void fields(Fields& field) {
        field("objectDetails", objectDetails);
        field("referenceRect", referenceRect);
        field("aspectRatio", aspectRatio);
        field("worldAreaCenter", worldAreaCenter);
        field("worldAreaSize", worldAreaSize);
    }
};

}  // namespace pellow
