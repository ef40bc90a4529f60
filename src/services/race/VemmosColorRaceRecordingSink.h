#pragma once

#include <optional>
#include <string_view>

#include "base/Json.h"
#include "colorrace/ColorRacePorts.h"
#include "colorrace/opponents/ColorRaceOpponentPack.h"

namespace pellow {

namespace platform {
struct Document;
}

/// Writes each finished race to the cloud, where other players find it as an opponent. It also reads such a document
/// back, so that its format is known in one place.
class VemmosColorRaceRecordingSink final : public IColorRaceRecordingSink {
public:
    static constexpr auto CollectionName = "color_race_recordings";
    static constexpr int SchemaVersion = 3;
    /// Every document gets a random "shard" below this, so that a query can start anywhere.
    static constexpr int ShardRange = 1000;

    /// A recording that cannot be written now is lost.
    void Submit(const ColorRaceRecording& recording) override;

    /// Live and test recordings share one collection; a flag in the document tells them apart.
    static const char* CollectionFor(bool /*debug*/) { return CollectionName; }
    /// Nothing without a user and an attempt.
    static std::optional<std::string> DocumentIdFor(const ColorRaceRecording& recording);
    static Json Serialize(const ColorRaceRecording& recording);
    static bool IsTestEvent(std::string_view eventId);
    static bool IsTestRecording(std::string_view eventId);
    /// Nothing for a document that is malformed or unfit to race, nor for test data unless `debug`.
    static std::optional<ColorRaceRecordedOpponent> TryRead(const platform::Document& document, bool debug);
};

}  // namespace pellow
