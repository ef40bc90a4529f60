/*
 * Turns archive names into local paths and fetches and unpacks archives by two routes. The asset
 * functions pass names to the downloader and reduce its response to a bool. The URL route asks for
 * an object's metadata first, takes the download token from it, fetches the bytes, and unpacks
 * them next to the target file. Results and failures go to `onComplete`, whose lifetime also
 * governs the requests in between.
 */
#include "services/islands/IslandDownloads.h"

#include "base/Log.h"
#include "base/Record.h"
#include "base/Strings.h"
#include "platform/Device.h"
#include "platform/Zip.h"
#include "services/cloud/AssetDownloader.h"

namespace pellow {
namespace {

namespace fs = std::filesystem;
using Response = AssetDownloader::Response;

constexpr std::string_view ZipEnding = ".zip";

std::string withZipEnding(const std::string& name) {
    return name.ends_with(ZipEnding) ? name : name + std::string(ZipEnding);
}

// Takes over the lifetime of `onComplete`, so the wrapped callback is tied to the same owner as
// the original.
Callback<const Response&> reportingTo(const Callback<bool>& onComplete) {
    return {onComplete.lifetime(), [onComplete](const Response& response) {
                logInfo("Handle_InitializingStart:Downloading Done");
                onComplete(response.ok());
            }};
}

/// Goes on with the body of a good answer; a failure, or an exception in `next`, is reported to `onComplete`.
void fetch(const std::string& url, const Callback<bool>& onComplete, std::function<void(const std::string&)> next) {
    AssetDownloader::CustomAPICall(url, {onComplete.lifetime(), [=](const Response& response) {
                                             try {
                                                 if (!response.ok()) {
                                                     // Thrown to reach the handler below, so a bad
                                                     // response and an exception in `next` are logged and
                                                     // reported in one place.
                                                     throw std::runtime_error(response.message);
                                                 }
                                                 next(response.DataToString());
                                             } catch (const std::exception& error) {
                                                 logError("DownloadAndExtractZip failed: {}", error.what());
                                                 onComplete(false);
                                             }
                                         }});
}

// For Assets/pack.zip the contents go to Assets/pack.zip.partial and are then copied into Assets.
// Files of the same name are overwritten and others stay. An archive that fails to unpack throws
// before any sibling is touched.
void extractOverSiblings(const Path& archive) {
    const Path unpacked = Path(archive).concat(".partial");
    // Clears what an interrupted run may have left, which would otherwise be copied along with the
    // new files.
    fs::remove_all(unpacked);
    platform::extractZip(archive, unpacked);
    fs::copy(unpacked, archive.parent_path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(unpacked);
}

}  // namespace

Path assetsRoot() {
    return platform::device().dataDir() / "Assets";
}

namespace BuildingMetaObjectPlacementJsonCreator {

Path GetLocalExtractionDirectory(const std::string& zipName) {
    return AssetDownloader::localPath(zipName).value_or(Path{});
}

// Both Art and Art.zip lead to the folder Art; the last component is the name as given, so the
// results are Art/Art and Art/Art.zip.
Path GetLocalExtractionPath(const std::string& zipName) {
    const std::string archive = withZipEnding(zipName);
    const Path folder = GetLocalExtractionDirectory(archive.substr(0, archive.size() - ZipEnding.size()));
    return folder.empty() ? folder : folder / Path(zipName).filename();
}

void DownloadAssets(const std::string& baseLink, const std::string& zipName, Callback<bool> onComplete) {
    AssetDownloader::Downloader(baseLink).GetAssetZip_Firebase(withZipEnding(zipName), reportingTo(onComplete));
}

void ExtractAssets(const std::string& baseLink, const std::string& zipName, Callback<bool> onComplete) {
    AssetDownloader::Downloader(baseLink).ExtractAssetZip_Firebase(withZipEnding(zipName), reportingTo(onComplete));
}

// `url` must not carry a query of its own, because one is appended for the second request.
// Progress goes to 0.25 once the token is read, 0.75 once the archive is written and 1 when it is
// unpacked and deleted.
void DownloadAndExtractZip(const std::string& url, const Path& extractPath, Callback<bool> onComplete,
                           Callback<float> onProgress) {
    // Captures by value, because it runs from a response callback and must not refer to this
    // call's arguments.
    const auto unpack = [=](const std::string& bytes) {
        replaceFile(extractPath, bytes);
        onProgress(0.75F);
        extractOverSiblings(extractPath);
        fs::remove(extractPath);
        logInfo("Extracted : {}", extractPath.string());
        onProgress(1);
        onComplete(true);
    };
    fetch(url, onComplete, [=](const std::string& metadata) {
        const std::string token = fromJsonText<StorageFileStructure>(metadata).downloadTokens;
        onProgress(0.25F);
        fetch(url + "?alt=media&token=" + urlEncode(token), onComplete, unpack);
    });
}

}  // namespace BuildingMetaObjectPlacementJsonCreator
}  // namespace pellow
