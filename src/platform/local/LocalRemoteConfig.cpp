/*
 * Builds the remote configuration in layers and looks values up in it. A fetch reads the packaged
 * files, lets publishers compute their keys from these, and puts the shared folder's files on top;
 * the result replaces the former values only when all of it has worked. Lookups use the last such
 * result and fall back on the defaults. The cloud's state decides whether a fetch is tried at all.
 */
#include "platform/local/LocalRemoteConfig.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "platform/local/LocalContext.h"

namespace pellow::platform {

namespace {

/// Far above any value the game publishes. Anyone who shares the services folder may write one.
constexpr std::uintmax_t MaxValueBytes = 1 << 20;
/// What one fetch reads of the shared folder, whose files anyone may add to: the rest is left out.
constexpr int MostSharedFiles = 200;
// Eight files of the greatest size, 1 MiB each, just fit; one more byte is too many.
constexpr std::uintmax_t MostSharedBytes = 8 << 20;

/// A shared folder may hold links that others planted: then neither a linked folder nor a link in it is read.
void readValues(const Path& folder, std::map<std::string, std::string>& values, bool shared = false) {
    // `symlink_status` looks at the link itself, where `status` would follow it.
    if (shared && std::filesystem::is_symlink(std::filesystem::symlink_status(folder))) {
        return;
    }
    // A folder that cannot be opened, such as a missing one, gives no entries and is no failure.
    std::error_code noFolder;
    int files = 0;
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        // Counts every entry, whatever its extension, so the bound also holds for the walk itself:
        // entry 201 ends it.
        if (shared && ++files > MostSharedFiles) {
            logWarning("RemoteConfig: the shared folder holds more than {} files; the rest are left out",
                       MostSharedFiles);
            break;
        }
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::error_code unreadable;
        if (const auto size = entry.file_size(unreadable); !unreadable && size > MaxValueBytes) {
            logWarning("RemoteConfig: {} is left out, being larger than {} bytes", entry.path().filename().string(),
                       MaxValueBytes);
            continue;
        }
        const auto text = shared ? readPlainFile(entry.path(), MaxValueBytes) : readFile(entry.path());
        // A shared file that cannot be read leaves the value below it in place, whereas a packaged
        // one becomes an empty value.
        if (shared && !text) {
            continue;
        }
        if (shared && (bytes += text->size()) > MostSharedBytes) {
            logWarning("RemoteConfig: the shared folder holds more than {} bytes of values; the rest are left out",
                       MostSharedBytes);
            break;
        }
        // The file name without its extension is the key, and a later layer overwrites an earlier
        // one.
        values[entry.path().stem().string()] = text.value_or("");
    }
}

}  // namespace

void LocalCloud::checkDependencies(Callback<const Outcome&> done) {
    // A refusal outranks the setting. An empty text means success.
    if (!context_.refusal.empty()) {
        return context_.answer(done, Outcome{context_.refusal});
    }
    context_.answer(done, Outcome{context_.settings.flag("cloud.available") ? "" : "UnavailableDisabled"});
}

std::string LocalCloud::unusableReason() const {
    return context_.refusal;
}

void LocalRemoteConfig::setDefaults(std::map<std::string, std::string> defaults) {
    defaults_ = std::move(defaults);
}

void LocalRemoteConfig::fetchAndActivate(Callback<const Outcome&> done) {
    // The cloud's state is taken when the fetch is asked for, but the files are read when the
    // posted task runs.
    const Outcome reached{context_.cloudError()};
    context_.post([this, reached, done] { done(reached.ok() ? fetch() : reached); });
}

std::string LocalRemoteConfig::value(const std::string& key) const {
    // A fetched value wins even when it is empty; the default serves only keys that the fetch did
    // not bring.
    const auto& values = fetched_.contains(key) ? fetched_ : defaults_;
    return values.contains(key) ? values.at(key) : "";
}

void LocalRemoteConfig::publish(const std::string& key, Publisher publisher) {
    // Replaces an earlier publisher of the key, and shows in the values from the next fetch on.
    publishers_[key] = std::move(publisher);
}

Outcome LocalRemoteConfig::fetch() {
    const DateTime now = Clock::instance().trueUtcNow().withKind(DateKind::Utc);
    std::map<std::string, std::string> values;
    try {
        readValues(context_.options.packageDir / "config/remote", values);
        for (const auto& [key, publisher] : publishers_) {
            // A key without a packaged file is created here as an empty text, which the publisher
            // then receives.
            values[key] = publisher(values[key], now);
        }
        readValues(context_.servicesDir / "remote", values, true);
    } catch (const std::exception& error) {
        return {error.what()};
    }
    // Reached only without an exception: after a failure the former values and fetch time stay.
    fetched_ = std::move(values);
    lastFetchTime_ = now;
    return {};
}

}  // namespace pellow::platform
