#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/Instance.h"
#include "base/Signal.h"
#include "engine/draw/Picture.h"
#include "model/records/Islands.h"

namespace pellow {

class IslandArchive;
struct IslandFiles;

/// The islands' data source: once a start it reads their configuration and sees that their art is on the device.
///
/// A configuration comes into use only when it is accepted and its art is in place. Until then, and whenever that
/// fails, the stored one stays in use.
class MetaislandDownloader : public Owner, public Instance<MetaislandDownloader> {
public:
    MetaislandDownloader();
    ~MetaislandDownloader();

    void FetchConfig();
    /// Takes up one configuration, downloading its art if need be.
    void Init(const std::string& jsonString);
    /// Compares dotted numbers. Throws std::invalid_argument for a part that is not a number.
    static bool IsNewerVersion(std::string_view newVersion, std::string_view oldVersion);

    /// Whether islands can be shown: the stored flag says so and a configuration is in use.
    static bool IsIslandDataDownloaded();
    static void setIsIslandDataDownloaded(bool downloaded);
    const std::string& SavedConfig();
    void setSavedConfig(const std::string& json);

    const std::optional<MetaislandConfig>& CurrentConfig() const { return currentConfig_; }
    const std::vector<MetaIslandsDef>& islandsData() const { return islandsData_; }
    void SetIslandData(const std::vector<MetaIslandsDef>& islandsDefs);
    /// 20 until a configuration is in use.
    int Totalislands() const;
    /// The folders of the pictures and of the layouts; empty until a configuration is in use.
    Path GetLocalExtractionPath() const;
    Path GetLocalJsonFilePath() const;
    IslandFiles filesOf(const MetaIslandsDef& island) const;
    bool isIntialized() const { return isIntialized_; }

    void SetCurrentIslandSprites(const std::vector<Picture>& sprites);
    std::vector<Picture> GetCurrentIslandSprites() const;
    void ClearCurrentIslandSprites() { currentIslandSprites_.clear(); }
    /// `filePath`, with the folder of the packaged data in place of "{StreamingAssets}".
    std::string FilePath() const;

    std::string filePath;
    /// The island data are ready, or none can be had.
    Signal<> OnInitialized;
    Signal<> OnDataDownloaded;

private:
    void probeInternet(Callback<bool> done);
    void readRemoteConfig();
    void OnGetContainGetFailed();
    void takeUp(const std::string& json);
    void install(const MetaislandConfig& config, const std::string& json);
    std::optional<MetaislandConfig> installedStoredConfig();
    void use(MetaislandConfig config);
    void finishWith(std::optional<MetaislandConfig> config);

    std::optional<MetaislandConfig> currentConfig_;
    std::vector<MetaIslandsDef> islandsData_;
    std::optional<std::string> savedConfig_;
    std::vector<Picture> currentIslandSprites_;
    bool isIntialized_ = false;
    Owner probe_;
    std::unique_ptr<IslandArchive> installing_;
};

}  // namespace pellow
