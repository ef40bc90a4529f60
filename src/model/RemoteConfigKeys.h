#pragma once

#include <array>

#include "model/EnumExtension.h"

namespace pellow {

/// The texts of the remote configuration. A member's description is the key that the server knows it by.
enum class RemoteConfigKeys {
    FeatureConfig_Live,
    IslandConfig_Live,
    IslandConfig_Debug,
    ColorRaceConfig_Live,
    ColorRaceConfig_Debug,
};

constexpr auto membersOf(RemoteConfigKeys) {
    using enum RemoteConfigKeys;
    return std::to_array<EnumMember<RemoteConfigKeys>>({
        {FeatureConfig_Live, "FeatureConfig_Live", "Android_FeatureConfig_Live"},
        {IslandConfig_Live, "IslandConfig_Live", "Android_Island_Config_Live"},
        {IslandConfig_Debug, "IslandConfig_Debug", "Android_IslandConfig_Debug"},
        {ColorRaceConfig_Live, "ColorRaceConfig_Live", "Android_ColorRace_Config_Live"},
        {ColorRaceConfig_Debug, "ColorRaceConfig_Debug", "Android_ColorRace_Config_Debug"},
    });
}

}  // namespace pellow
