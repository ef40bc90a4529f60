/*
 * Brings the islands' configuration and art onto the device and puts them into use. FetchConfig()
 * shows the stored configuration at once if its art is installed, then probes the network and
 * reads the remote text; without an answer it falls back on the stored text. Either text goes
 * through Init() and takeUp(), which keep the stored configuration or install the given one, and a
 * settled result ends in finishWith(). Two settings carry over between runs, the configuration's
 * text and the downloaded flag, and install() writes the text only after the art has arrived.
 */
#include "services/islands/MetaislandDownloader.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/motion/Routine.h"
#include "model/Codes.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "platform/Analytics.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "services/cloud/FirebaseManager.h"
#include "services/islands/IslandArchive.h"
#include "services/islands/IslandLayout.h"
#include "services/islands/IslandProgress.h"

namespace pellow {
namespace {

constexpr std::string_view SavedConfigKey = "SavedConfig_islandMeta";
constexpr std::string_view DownloadedKey = "IsIslandDataDownloaded";
constexpr Seconds ProbeTimeout = 3s;

bool isFlaggedDownloaded() {
    return prefs().getInt(DownloadedKey, Status::NO) == Status::YES;
}

// Applied to a given configuration and to the stored one alike, before their art is looked for or
// downloaded. A refusal is an answer and not an exception, so it leaves the downloaded flag as it
// was.
bool isAcceptable(const MetaislandConfig& config) {
    if (config.appVersion < MetaislandConfig::MinAppVersion) {
        logError("MetaislandDownloader:Init:Refused a configuration for app version {}", config.appVersion);
        return false;
    }
    if (!IslandArchive(config).hasSafeNames()) {
        logError("MetaislandDownloader:Init:Refused a configuration whose names leave their folders");
        return false;
    }
    return true;
}

int versionPart(const std::vector<std::string>& parts, std::size_t index) {
    // A part past the end counts as 0, so "1.2" equals "1.2.0". That also means the message below
    // indexes only parts that exist.
    const auto number = index < parts.size() ? parseInt(parts[index]) : 0;
    if (!number) {
        throw std::invalid_argument(fmt::format("The version part \"{}\" is not a number", parts[index]));
    }
    return *number;
}

void reportFailure(const std::exception& error) {
    const std::string line = fmt::format("MetaislandDownloader:Init:Exception:{}\nStacktrace:", error.what());
    logError("{}", line);
    if (globals().isFirebaseInit) {
        platform::crashReports().log(line);
        platform::crashReports().logException(error.what());
    }
}

}  // namespace

// Defined here because the header only declares IslandArchive, and the unique_ptr to it needs the
// complete type to destroy it.
MetaislandDownloader::MetaislandDownloader() = default;
MetaislandDownloader::~MetaislandDownloader() = default;

void MetaislandDownloader::FetchConfig() {
    // The screens need not wait for the network to show what is on the device.
    if (auto stored = installedStoredConfig(); stored && isFlaggedDownloaded()) {
        use(std::move(*stored));
    }
    if (!Utillites::isInternetAvailable()) {
        // Goes straight to the stored configuration, without spending the three seconds of the
        // probe.
        OnGetContainGetFailed();
        return;
    }
    probeInternet({*this, [this](bool working) { working ? readRemoteConfig() : OnGetContainGetFailed(); }});
}

void MetaislandDownloader::probeInternet(Callback<bool> done) {
    const auto report = [this, done](bool working, std::string_view line) {
        probe_.renew();  // Whichever of the answer and the time limit comes second is dropped.
        logInfo("{}", line);
        done(working);
    };
    // Drops what is still pending from an earlier probe, so that its answer or time limit cannot
    // report during this one.
    probe_.renew();
    after(probe_, ProbeTimeout, [report] { report(false, "Internet connection timed out."); });
    platform::HttpRequest request;
    request.url = setting("probeUrl");
    platform::http().send(std::move(request), {probe_, [report](const platform::HttpResponse& response) {
                                                   report(response.success(), response.success()
                                                                                  ? "Internet is working."
                                                                                  : "Internet is not working.");
                                               }});
}

void MetaislandDownloader::readRemoteConfig() {
    const auto answered = [this](RemoteConfigStates state, const RemoteConfigData& data, const std::string&) {
        if (state != RemoteConfigStates::Successful) {
            OnGetContainGetFailed();
            return;
        }
        // Despite its name, the switch selects the debug configuration.
        const std::string key(prefs().getInt("useLiveConfig") == 1 ? MetaislandConfig::DebugKey
                                                                   : MetaislandConfig::LiveKey);
        logInfo("Firebase Remote Config: Using Config key : {}", key);
        const auto value = data.find(key);
        // A successful answer without the key is treated like a failed one.
        value != data.end() ? Init(value->second) : OnGetContainGetFailed();
    };
    FirebaseManager::instance().GetRemoteConfig({*this, answered});
}

void MetaislandDownloader::OnGetContainGetFailed() {
    if (const std::string stored = SavedConfig(); !stored.empty()) {
        // Goes through the full check again, so art that has gone missing since is downloaded
        // anew.
        Init(stored);
    } else {
        finishWith(std::nullopt);
    }
}

void MetaislandDownloader::Init(const std::string& jsonString) {
    logInfo("MetaislandDownloader: String:{}", jsonString);
    try {
        takeUp(jsonString);
    } catch (const std::exception& error) {
        reportFailure(error);
        // With the flag cleared, the next start does not show the islands straight away, and
        // takeUp() installs an accepted configuration even if its version is no newer. The
        // configuration in use stays.
        setIsIslandDataDownloaded(false);
    }
}

void MetaislandDownloader::takeUp(const std::string& json) {
    const auto config = fromJsonText<MetaislandConfig>(json);
    auto stored = installedStoredConfig();
    if (!isAcceptable(config)) {
        // An earlier start that failed may have cleared the flag of art that is all there.
        if (stored && !isFlaggedDownloaded()) {
            finishWith(std::move(stored));
        }
        return;
    }
    // The versions are compared only when there is something to keep. An equal or empty version
    // keeps the stored configuration; a cleared flag leads to an install whatever the versions
    // say.
    if (stored && isFlaggedDownloaded() && !IsNewerVersion(config.configVersion, stored->configVersion)) {
        finishWith(std::move(stored));
    } else {
        install(config, json);
    }
}

void MetaislandDownloader::install(const MetaislandConfig& config, const std::string& json) {
    // Held in a member so that the archive outlives this call while the download runs. The
    // callback has its own copies of the configuration and text for the same reason.
    installing_ = std::make_unique<IslandArchive>(config);
    installing_->DownloadIslandsMeta(
        {*this, [this, config, json](bool installed) {
             if (!installed) {
                 // The stored configuration may itself be unusable; finishWith() then gets none
                 // and only announces the end.
                 finishWith(installedStoredConfig());
                 return;
             }
             // Must be asked before the text is stored, since it is empty only until the first
             // install.
             if (SavedConfig().empty()) {
                 logInfo("MetaislandDownloader:Init:Assets downloaded and extracted successfully.");
             }
             setSavedConfig(json);
             finishWith(config);
         }});
}

std::optional<MetaislandConfig> MetaislandDownloader::installedStoredConfig() {
    if (SavedConfig().empty()) {
        return std::nullopt;
    }
    // The stored text is parsed and checked anew on each call, because the art may have gone
    // since. Only damaged JSON is caught here; other exceptions reach the caller.
    try {
        auto config = fromJsonText<MetaislandConfig>(SavedConfig());
        if (isAcceptable(config) && IslandArchive(config).isInstalled()) {
            return config;
        }
    } catch (const JsonError& error) {
        logError("MetaislandDownloader: The stored configuration is damaged: {}", error.what());
    }
    return std::nullopt;
}

void MetaislandDownloader::use(MetaislandConfig config) {
    currentConfig_ = std::move(config);
    SetIslandData(currentConfig_->islandsDef);
}

// Without a configuration, the one in use and the flag stay as they were, yet waiting screens are
// still told.
void MetaislandDownloader::finishWith(std::optional<MetaislandConfig> config) {
    isIntialized_ = true;
    if (config) {
        // Comes before the flag, whose setter emits OnDataDownloaded: listeners then find the
        // islands already loaded.
        use(std::move(*config));
        setIsIslandDataDownloaded(true);
    }
    OnInitialized.emit();
}

// Parts are compared as numbers from the left and the first difference decides: "1.10" is newer
// than "1.9", as 10 > 9. Later parts are not read, so "2.0.x" against "1.0" does not throw.
bool MetaislandDownloader::IsNewerVersion(std::string_view newVersion, std::string_view oldVersion) {
    if (newVersion.empty() || oldVersion.empty()) {
        logWarning("MetaislandDownloader:IsNewerVersion:One of the version strings is null or empty.");
        return false;
    }
    const auto newParts = split(newVersion, ".");
    const auto oldParts = split(oldVersion, ".");
    for (std::size_t i = 0; i < std::max(newParts.size(), oldParts.size()); ++i) {
        if (const int newPart = versionPart(newParts, i), oldPart = versionPart(oldParts, i); newPart != oldPart) {
            return newPart > oldPart;
        }
    }
    return false;
}

bool MetaislandDownloader::IsIslandDataDownloaded() {
    // The flag survives a restart but the islands are held in memory, so both are needed.
    return isFlaggedDownloaded() && !instance().islandsData_.empty();
}

void MetaislandDownloader::setIsIslandDataDownloaded(bool downloaded) {
    prefs().setInt(DownloadedKey, downloaded ? Status::YES : Status::NO);
    if (downloaded) {
        // Emitted on every call with true, even if the flag was already set.
        instance().OnDataDownloaded.emit();
    }
    prefs().save();
    logInfo("IsIslandDownloaded check {}", prefs().getInt(DownloadedKey));
}

const std::string& MetaislandDownloader::SavedConfig() {
    // Read from the settings once. An empty text is remembered too, as the optional tells "not
    // read yet" from "nothing stored".
    if (!savedConfig_) {
        savedConfig_ = prefs().getString(SavedConfigKey);
    }
    return *savedConfig_;
}

void MetaislandDownloader::setSavedConfig(const std::string& json) {
    // The cached text changes together with the setting, or SavedConfig() would go on returning
    // the old one.
    savedConfig_ = json;
    prefs().setString(SavedConfigKey, json);
    prefs().save();
}

// Replaces only the list; the total and the folders still follow the configuration in use.
void MetaislandDownloader::SetIslandData(const std::vector<MetaIslandsDef>& islandsDefs) {
    islandsData_ = islandsDefs;
    logInfo("MetaislandDownloader:Init:Islands loaded: {}", islandsData_.size());
}

int MetaislandDownloader::Totalislands() const {
    return currentConfig_ ? static_cast<int>(currentConfig_->islandsDef.size()) : IslandCount;
}

Path MetaislandDownloader::GetLocalExtractionPath() const {
    return currentConfig_ ? IslandArchive(*currentConfig_).folder() : Path{};
}

Path MetaislandDownloader::GetLocalJsonFilePath() const {
    return currentConfig_ ? IslandArchive(*currentConfig_).layoutFolder() : Path{};
}

IslandFiles MetaislandDownloader::filesOf(const MetaIslandsDef& island) const {
    return IslandFiles::of(GetLocalExtractionPath(), GetLocalJsonFilePath(), island.islandName);
}

void MetaislandDownloader::SetCurrentIslandSprites(const std::vector<Picture>& sprites) {
    // An empty list does not clear the pictures; ClearCurrentIslandSprites() does that.
    if (sprites.empty()) {
        logWarning("MetaislandDownloader:SetCurrentIslandSprites: No sprites provided.");
        return;
    }
    currentIslandSprites_ = sprites;
}

std::vector<Picture> MetaislandDownloader::GetCurrentIslandSprites() const {
    if (currentIslandSprites_.empty()) {
        logWarning("MetaislandDownloader:GetCurrentIslandSprites: No sprites available.");
    }
    return currentIslandSprites_;
}

std::string MetaislandDownloader::FilePath() const {
    const std::string package = packageDir().string();
    // Accepts both spellings of the placeholder. The closing brace keeps the shorter from matching
    // inside the longer.
    return replaceAll(replaceAll(filePath, "{StreamingAssets}", package), "{StreamingAsset}", package);
}

}  // namespace pellow
