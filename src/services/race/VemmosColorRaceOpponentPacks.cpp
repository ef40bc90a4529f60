/*
 * Serves packs of recorded opponents from memory first and from the stored settings second, and
 * rebuilds them from cloud queries on request. A refresh splits the wanted size into samples by
 * pace bucket and category, which RequestRefresh puts into a Fetch. ReadSlice then sends one query
 * at a time, and a good answer passes through Fetch::take before the next slice is asked for. When
 * no sample is left, store replaces the pack in memory and in the settings together. Keys name
 * both the category and the live or debug configuration, so the two are cached and refreshed
 * separately.
 */
#include "services/race/VemmosColorRaceOpponentPacks.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "base/Numbers.h"
#include "base/Random.h"
#include "colorrace/ColorRaceRules.h"
#include "platform/Prefs.h"
#include "services/cloud/FirebaseManager.h"
#include "services/race/ColorRaceBootstrap.h"
#include "services/race/ColorRaceEventManager.h"
#include "services/race/VemmosColorRaceRecordingSink.h"

namespace pellow {
namespace {

using Recordings = VemmosColorRaceRecordingSink;

/// Some recordings of one category and pace. Reading on from a random shard, and then the shards before it, samples
/// them evenly without reading them all.
struct Sample {
    int category = 0;
    int bucket = 0;
    // The number of usable recordings still wanted; Fetch::take lowers it as they are found.
    int limit = 0;
    // Drawn once and kept for both slices, so that the shards from here up and those below it
    // cover the range without overlap.
    int cursor = gameRandom().range(0, Recordings::ShardRange);
    bool forward = true;

    /// The slice of it that is to be read next.
    platform::Query query(bool debug) const {
        using platform::Compare;
        // The field names must match those that VemmosColorRaceRecordingSink::Serialize writes, or
        // the query finds nothing.
        return platform::Query{Recordings::CollectionFor(debug)}
            .whereEqual("category", category)
            .whereEqual("paceBucket", bucket)
            .where("shard", forward ? Compare::GreaterOrEqual : Compare::Less, cursor)
            .orderBy("shard")
            .limit(limit);
    }
};

// Divides the size evenly over the three pace buckets, then each bucket between the category and
// the one below. A size of 60 gives 20 per bucket, of which 13 come from the category itself (20 *
// 0.67 = 13.4) and 7 from the one below. Category 0 has none below it, so just the 13 are asked
// for. A very small size still asks for one recording per bucket.
std::deque<Sample> samplesFor(int category, int size) {
    const int perBucket = std::max(1, size / 3);
    const int own =
        std::max(1, roundToInt(static_cast<float>(perBucket) * VemmosColorRaceOpponentPacks::OwnCategoryShare));
    std::deque<Sample> samples;
    for (const int bucket : {PaceBucket::Fast, PaceBucket::Middle, PaceBucket::Slow}) {
        samples.push_back({category, bucket, own});
        if (perBucket > own && category > 0) {
            samples.push_back({category - 1, bucket, perBucket - own});
        }
    }
    return samples;
}

// Follows the configuration in use at the moment of the call, so the same category can give
// another key later.
std::string currentKey(int category) {
    return VemmosColorRaceOpponentPacks::CacheKey(category, ColorRaceBootstrap::UsingDebugConfig());
}

std::int64_t deviceUnixMs() {
    return ColorRaceRules::unixMs(DateTime::utcNow().ticks());
}

std::string listing(const ColorRaceOpponentPack& pack) {
    std::string text = fmt::format("Pack {}: {} recordings (fast {}, middle {}, slow {})", pack.version, pack.Count(),
                                   pack.InBucket(PaceBucket::Fast).size(), pack.InBucket(PaceBucket::Middle).size(),
                                   pack.InBucket(PaceBucket::Slow).size());
    for (const ColorRaceRecordedOpponent& opponent : pack.opponents) {
        text += fmt::format("\n  {} bucket {} avgPace {:.2f} over {} steps", opponent.sourceUserId, opponent.paceBucket,
                            opponent.avgPace, opponent.paces.size());
    }
    return text;
}

}  // namespace

/// One refresh under way.
struct VemmosColorRaceOpponentPacks::Fetch {
    // Key and debug flag are fixed when the refresh starts, so a change of configuration halfway
    // cannot mix two kinds of recordings or store the pack under the wrong key.
    std::string key;
    bool debug = false;
    std::deque<Sample> samples;
    ColorRaceOpponentPack pack;

    /// Takes a slice of the first sample, and wraps around for what it left wanting.
    void take(const std::vector<platform::Document>& documents) {
        Sample& sample = samples.front();
        for (const platform::Document& document : documents) {
            if (auto opponent = Recordings::TryRead(document, debug)) {
                keep(std::move(*opponent));
                // Counts only documents that could be used, so the second slice also makes up for
                // the unreadable ones.
                --sample.limit;
            }
        }
        // The exchange makes this true at the latest on the second slice. If 13 are wanted and the
        // first slice yields 9, the sample stays in front with a limit of 4 and now looks below
        // the cursor. After that it is removed, however many were found.
        if (!std::exchange(sample.forward, false) || sample.limit <= 0) {
            samples.pop_front();
        }
    }

    /// A recording that is met twice keeps its first place.
    void keep(ColorRaceRecordedOpponent opponent) {
        // Matching is by document id, so a repeated document overwrites its earlier entry instead
        // of facing the player twice.
        const auto known = std::ranges::find(pack.opponents, opponent.sourceRecordingId,
                                             &ColorRaceRecordedOpponent::sourceRecordingId);
        (known == pack.opponents.end() ? pack.opponents.emplace_back() : *known) = std::move(opponent);
    }
};

// CacheKey(3, false) gives the prefix followed by "live_3", and CacheKey(3, true) the prefix
// followed by "debug_3".
std::string VemmosColorRaceOpponentPacks::CacheKey(int category, bool debug) {
    return fmt::format("{}{}{}", CacheKeyPrefix, debug ? "debug_" : "live_", category);
}

std::shared_ptr<const ColorRaceOpponentPack> VemmosColorRaceOpponentPacks::Load(int category) {
    const std::string key = currentKey(category);
    if (loaded_.contains(key)) {
        return loaded_[key];
    }
    const std::string json = prefs().getString(key);
    // Nothing is remembered in this case, so the next call looks in the settings again.
    if (json.empty()) {
        return nullptr;
    }
    try {
        loaded_[key] = fromJsonText<std::shared_ptr<ColorRaceOpponentPack>>(json);
    } catch (const JsonError& error) {
        ColorRaceEventManager::Log(fmt::format("Cached pack for category {} unreadable: {}", category, error.what()));
    }
    // After a parse error this adds a null entry, which spares later calls from parsing and
    // logging the same bad text until store or ClearCache changes it.
    return loaded_[key];
}

void VemmosColorRaceOpponentPacks::RequestRefresh(int category, int size) {
    const std::string key = currentKey(category);
    if (category < 0 || size <= 0 || fetching_.contains(key)) {
        return;
    }
    if (!FirebaseManager::firestore()) {
        ColorRaceEventManager::Log("Pack refresh skipped: Firestore not ready.");
        return;
    }
    // Marked before the first read, because both ways a fetch can end erase the key again.
    fetching_.insert(key);
    ReadSlice(std::make_shared<Fetch>(
        Fetch{key, ColorRaceBootstrap::UsingDebugConfig(), samplesFor(category, size), {.category = category}}));
}

// Calls itself from the answer to each query until the samples run out, so the slices are read
// strictly one after the other.
void VemmosColorRaceOpponentPacks::ReadSlice(const std::shared_ptr<Fetch>& fetch) {
    if (fetch->samples.empty()) {
        fetching_.erase(fetch->key);
        store(*fetch);
        return;
    }
    // The callback shares ownership of the fetch, which keeps it alive between a query and its
    // answer.
    const auto onAnswer = [this, fetch](const platform::Result<std::vector<platform::Document>>& found) {
        if (found.ok()) {
            fetch->take(found.value);
            ReadSlice(fetch);
        } else {
            // The partly filled pack goes away with the fetch; neither loaded_ nor the settings
            // have been touched yet.
            fetching_.erase(fetch->key);
            ColorRaceEventManager::Log(
                fmt::format("Pack refresh for category {} failed: {}", fetch->pack.category, found.error));
        }
    };
    FirebaseManager::firestore()->find(fetch->samples.front().query(fetch->debug), {*this, onAnswer});
}

void VemmosColorRaceOpponentPacks::store(Fetch& fetch) {
    ColorRaceOpponentPack& pack = fetch.pack;
    pack.fetchedUnixMs = deviceUnixMs();
    // Category 3 fetched at 5000999 ms becomes "cat3_5000".
    pack.version = fmt::format("cat{}_{}", pack.category, pack.fetchedUnixMs / 1000);
    // A new object takes the place of the old one, so a caller that still holds the earlier pack
    // keeps it unchanged.
    loaded_[fetch.key] = std::make_shared<ColorRaceOpponentPack>(pack);
    prefs().setString(fetch.key, toJsonText(pack));
    prefs().save();
    ColorRaceEventManager::Log(listing(pack));
}

// Both copies have to go, since Load would otherwise go on answering from memory. A refresh under
// way is not stopped, and stores its pack when it finishes.
void VemmosColorRaceOpponentPacks::ClearCache(int category) {
    const std::string key = currentKey(category);
    loaded_.erase(key);
    prefs().deleteKey(key);
    prefs().save();
}

std::string VemmosColorRaceOpponentPacks::Describe(int category) {
    const auto pack = Load(category);
    if (!pack) {
        return fmt::format("category {}: nothing cached", category);
    }
    // Comes to 3600000, and the division below drops the remainder: a pack fetched 5400000 ms ago
    // is "1h old".
    constexpr std::int64_t MsPerHour = TicksPerHour / TicksPerMillisecond;
    const std::string age = pack->fetchedUnixMs > 0
                                ? fmt::format("{}h old", (deviceUnixMs() - pack->fetchedUnixMs) / MsPerHour)
                                : "age unknown";
    return fmt::format("category {}: {} recordings ({} fast, {} middle, {} slow), {}, version {}{}", category,
                       pack->Count(), pack->InBucket(PaceBucket::Fast).size(),
                       pack->InBucket(PaceBucket::Middle).size(), pack->InBucket(PaceBucket::Slow).size(), age,
                       pack->version, fetching_.contains(currentKey(category)) ? ", fetching" : "");
}

}  // namespace pellow
