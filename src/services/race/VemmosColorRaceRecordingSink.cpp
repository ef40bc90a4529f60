/*
 * Turns a finished race into a cloud document and a cloud document back into an opponent. Submit
 * derives the document id, serializes the recording, marks test data and sends it off, with the
 * outcome going to the log. TryRead goes the other way for the opponent packs and gives nothing
 * for a document it cannot use. The two directions share field names, so a change to Serialize has
 * to be matched in RecordingFields and in the queries that filter on category, paceBucket and
 * shard.
 */
#include "services/race/VemmosColorRaceRecordingSink.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>

#include "base/Random.h"
#include "base/Strings.h"
#include "services/cloud/FirebaseManager.h"
#include "services/race/ColorRaceBootstrap.h"
#include "services/race/ColorRaceEventManager.h"

namespace pellow {
namespace {

/// What a reader takes from a document.
struct RecordingFields {
    std::string userId;
    std::string eventId;
    int leagueIndex = -1;
    int paceBucket = -1;
    float avgPace = 0;
    std::vector<float> paces;

    void fields(Fields& field) {
        field("userId", userId);
        field("eventId", eventId);
        field("leagueIndex", leagueIndex);
        field("paceBucket", paceBucket);
        field("avgPace", avgPace);
        field("paces", paces);
    }
};

// Works on whole code points, so a letter of several bytes becomes a single underscore: "é-7"
// gives "_-7". The test against 128 must come before isalnum, which is defined only for values
// that fit an unsigned char.
std::string Sanitise(std::string_view value) {
    std::string safe;
    for (const char32_t letter : decodeUtf8(value)) {
        const bool kept = letter == '-' || (letter < 128 && std::isalnum(static_cast<int>(letter)));
        safe += kept ? static_cast<char>(letter) : '_';
    }
    return safe.empty() ? "unknown" : safe;
}

// A time of 0 or less counts as unknown and is written as null rather than as a moment in 1970.
Json Stamp(std::int64_t unixMs) {
    return unixMs > 0 ? platform::timestamp(DateTime::unixEpoch() + std::chrono::milliseconds(unixMs)) : Json();
}

}  // namespace

void VemmosColorRaceRecordingSink::Submit(const ColorRaceRecording& recording) {
    platform::DocumentStore* store = FirebaseManager::firestore();
    if (!store) {
        ColorRaceEventManager::Log("Recording dropped: Firestore not ready.");
        return;
    }
    const auto id = DocumentIdFor(recording);
    if (!id) {
        return;
    }
    const char* collection = CollectionFor(ColorRaceBootstrap::UsingDebugConfig());
    // Id and recording are copied into the callback, because the answer may come after Submit has
    // returned and the caller's recording is gone.
    const auto onWritten = [collection, id = *id, recording](const platform::Outcome& outcome) {
        ColorRaceEventManager::Log(outcome.ok() ? fmt::format("Recorded {}/{} (category {}, bucket {}, avgPace {:.2f})",
                                                              collection, id, recording.category, recording.paceBucket,
                                                              recording.avgPace)
                                                : fmt::format("Recording {} not stored: {}", id, outcome.error));
    };
    try {
        Json fields = Serialize(recording);
        // TryRead looks at this flag to keep test data out of live packs, as both kinds lie in one
        // collection.
        fields["isTestRecording"] = IsTestRecording(recording.eventId);
        store->set(collection, *id, fields, {FirebaseManager::instance(), onWritten});
    } catch (const std::exception& error) {
        ColorRaceEventManager::Log("Recording " + *id + " threw on write: " + error.what());
    }
}

// Built only from the recording, so submitting the same attempt twice addresses the same document.
// User "u1", event "spring", league 2 and attempt "a.7" give "u1_spring_2_a_7".
std::optional<std::string> VemmosColorRaceRecordingSink::DocumentIdFor(const ColorRaceRecording& recording) {
    if (recording.userId.empty() || recording.attemptId.empty()) {
        return std::nullopt;
    }
    const std::string id = fmt::format("{}_{}_{}_{}", Sanitise(recording.userId), Sanitise(recording.eventId),
                                       recording.leagueIndex, Sanitise(recording.attemptId));
    // The store keeps ids of this form for itself.
    return id.starts_with("__") && id.ends_with("__") ? "id" + id : id;
}

// Draws a new shard on every call, so two calls for one recording differ in that field. The
// creation time is a placeholder that the server fills in, which makes it independent of the
// device's clock.
Json VemmosColorRaceRecordingSink::Serialize(const ColorRaceRecording& recording) {
    // A league without a valid completion time is written as null, so it cannot be taken for one
    // finished in 0 ms.
    const bool timed = recording.hasLeagueCompleteTime && recording.leagueCompleteMs >= 0;
    return {
        {"schemaVersion", SchemaVersion},
        {"userId", recording.userId},
        {"eventId", recording.eventId},
        {"attemptId", recording.attemptId},
        {"eventStartUtc", Stamp(recording.eventStartUnixMs)},
        {"eventEndUtc", Stamp(recording.eventEndUnixMs)},
        {"leagueIndex", recording.leagueIndex},
        {"category", recording.category},
        {"campaignLevel", recording.campaignLevel},
        {"startLevelId", recording.startLevelId},
        {"levelIds", recording.levelIds},
        {"paces", recording.paces},
        {"playMs", recording.playMs},
        {"avgPace", recording.avgPace},
        {"paceBucket", recording.paceBucket},
        {"totalPlayMs", recording.totalPlayMs},
        {"leagueCompleteMs", timed ? Json(recording.leagueCompleteMs) : Json()},
        {"targetSteps", recording.targetSteps},
        {"shard", gameRandom().range(0, ShardRange)},
        {"createdAt", platform::serverTimestamp()},
    };
}

bool VemmosColorRaceRecordingSink::IsTestEvent(std::string_view eventId) {
    // Lowercased first, so "CR_Debug_5" counts as a test event too.
    const std::string id = toLower(eventId);
    return id.starts_with("cr_debug") || id.starts_with("dev_");
}

// One of the three is enough, so a recording of a regular event is also marked when the app runs
// with the debug configuration.
bool VemmosColorRaceRecordingSink::IsTestRecording(std::string_view eventId) {
    return ColorRaceBootstrap::HasAccess() || ColorRaceBootstrap::UsingDebugConfig() || IsTestEvent(eventId);
}

// The try block spans the whole body, so a field of the wrong type costs just this document and
// the caller can go on with the next.
std::optional<ColorRaceRecordedOpponent> VemmosColorRaceRecordingSink::TryRead(const platform::Document& document,
                                                                               bool debug) try {
    if (!document.exists()) {
        return std::nullopt;
    }
    const Json& data = *document.data;
    auto read = fromJson<RecordingFields>(data);
    // A missing flag reads as null, which does not equal true, so such a document passes as live
    // unless its event id gives it away.
    if (!debug && (IsTestEvent(read.eventId) || data.value("isTestRecording", Json()) == true)) {
        return std::nullopt;
    }
    // hasLeague asks the document itself whether the field is there, since leagueIndex holds a
    // number either way.
    ColorRaceRecordedOpponent opponent{.sourceUserId = read.userId,
                                       .sourceRecordingId = document.id,
                                       .leagueIndex = read.leagueIndex,
                                       .hasLeague = data.contains("leagueIndex"),
                                       .paceBucket = read.paceBucket,
                                       .avgPace = read.avgPace,
                                       .paces = std::move(read.paces)};
    if (!opponent.IsUsable()) {
        return std::nullopt;
    }
    // The mean is worked out again from the paces, so the average stored in the document does not
    // decide how the opponent is described.
    opponent.avgPace = opponent.MeanPace();
    return opponent;
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace pellow
