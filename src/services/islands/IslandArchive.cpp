/*
 * Installs the art of one island configuration and removes the art it replaces. An archive is
 * downloaded under its final name, renamed to a partial one, unpacked beside the live folder,
 * checked for a layout and then swapped in by renames. Which step comes first depends on the
 * archives found on the device, since an archive gets its final name back only after its art is in
 * place. The steps are chained through callbacks bound to this object. Paths are worked out once
 * in the constructor, and `hasSafeNames` must hold before the other operations are used.
 */
#include "services/islands/IslandArchive.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "services/islands/IslandDownloads.h"
#include "services/islands/IslandLayout.h"
#include "services/islands/MetaislandDownloader.h"

namespace pellow {
namespace {

namespace fs = std::filesystem;
namespace Creator = BuildingMetaObjectPlacementJsonCreator;

/// Marks an archive that is being unpacked, and the folder it is going into.
constexpr std::string_view Partial = ".partial";

// The extraction path repeats the name inside its folder, as in Art/Art, so its parent is the
// folder itself. A rejected name stays an empty path.
Path folderNamed(const std::string& name) {
    return Creator::GetLocalExtractionPath(name).parent_path().lexically_normal();
}

// Adds to the last name instead of appending a component: Art becomes Art.zip, not Art/.zip. An
// empty path stays empty, so a missing previous folder does not turn into a file called ".zip".
Path withEnding(Path path, std::string_view ending) {
    return path.empty() ? path : path.concat(ending);
}

Path archiveOf(const Path& folder) {
    return withEnding(folder, ".zip");
}

/// The name by which the file store and the downloader know a file of the assets root.
std::string assetName(const Path& path) {
    return path.lexically_relative(assetsRoot().lexically_normal()).generic_string();
}

// An error while looking counts as absent, and so does an empty path.
bool isPresent(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Compares whole path components, so Art2 is not within Art, while a folder is within itself. An
// empty folder contains every path, which is why callers rule that out first. Both paths should be
// normalized.
bool isWithin(const Path& path, const Path& folder) {
    return std::ranges::mismatch(folder, path).in1 == folder.end();
}

void discard(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
}

}  // namespace

// `config_` is declared before the folders and so is filled first; the folder names are read from
// it and not from the moved parameter.
IslandArchive::IslandArchive(MetaislandConfig config)
    : config_(std::move(config)),
      folder_(folderNamed(config_.assetsZipFolderName)),
      layoutFolder_(folderNamed(config_.jsonFolderName)),
      previousFolder_(folderNamed(config_.oldZipFolderName)) {}

bool IslandArchive::hasSafeNames() const {
    const auto staysInside = [this](const MetaIslandsDef& island) {
        return safeJoin(folder_, island.islandName).has_value();
    };
    // An empty previous folder is fine only when the configuration names none; otherwise it means
    // the name was rejected. The layouts must lie inside the art folder because they come in the
    // same archive and are moved with it.
    return !folder_.empty() && isWithin(layoutFolder_, folder_) &&
           previousFolder_.empty() == config_.oldZipFolderName.empty() &&
           std::ranges::all_of(config_.islandsDef, staysInside);
}

// The screens cope with an island whose files are missing, so one layout is enough to tell the right archive.
bool IslandArchive::holdsArt(const Path& folder) const {
    // Moves the layout folder over to the folder being checked: with Art and Art/Json, checking
    // Art.partial looks in Art.partial/Json. This lets one test serve both installed and freshly
    // unpacked art. A configuration without islands never passes it.
    const Path layouts = folder / layoutFolder_.lexically_relative(folder_);
    return std::ranges::any_of(config_.islandsDef, [&](const MetaIslandsDef& island) {
        return isPresent(IslandFiles::of(folder, layouts, island.islandName).layout);
    });
}

void IslandArchive::DownloadIslandsMeta(Callback<bool> onComplete) {
    const Path oldZip = archiveOf(previousFolder_);
    const Path newZip = archiveOf(folder_);
    logInfo("MetaislandDownloader: oldZip exists: {}, path: {}", boolText(isPresent(oldZip)), oldZip.string());
    logInfo("MetaislandDownloader: newZip exists: {}, path: {}", boolText(isPresent(newZip)), newZip.string());

    // A leftover previous archive marks a change of art, so the new art is downloaded even if its
    // archive is already here. The previous art goes only after the new one is installed.
    if (isPresent(oldZip)) {
        DownloadAndExtractZip({*this, [this, onComplete](bool installed) {
                                   if (installed) {
                                       DeleteMetaZip();
                                       logInfo("MetaislandDownloader: Old zip found and deleted.");
                                   }
                                   onComplete(installed);
                               }});
    } else if (isPresent(newZip)) {
        ExtractIslandsMeta({*this, [this, onComplete](bool installed) {
                                if (!installed) {
                                    // A failed unpacking has discarded the archive, so a fresh one
                                    // is fetched. This happens once, as the download does not come
                                    // back to this method.
                                    DownloadAndExtractZip(onComplete);
                                    return;
                                }
                                logInfo("MetaislandDownloader: New zip already exists, skipping download.");
                                onComplete(true);
                            }});
    } else {
        DownloadAndExtractZip(onComplete);
    }
}

void IslandArchive::DownloadAndExtractZip(Callback<bool> onComplete) {
    const auto downloaded = [this, onComplete](bool succeeded) {
        if (!succeeded) {
            logError("MetaislandDownloader: The assets could not be downloaded.");
            onComplete(false);
            return;
        }
        logInfo("MetaislandDownloader: Assets downloaded successfully.");
        extract(onComplete);
    };
    Creator::DownloadAssets(config_.assetsBaseurl, assetName(archiveOf(folder_)), {*this, downloaded});
}

void IslandArchive::ExtractIslandsMeta(Callback<bool> onComplete) {
    if (isInstalled()) {
        onComplete(true);
    } else {
        extract(std::move(onComplete));
    }
}

// An archive unpacks into the folder of its own name, so it takes a temporary name until it has proved sound.
void IslandArchive::extract(Callback<bool> onComplete) {
    const Path unpacked = withEnding(folder_, Partial);
    discard(unpacked);
    std::error_code error;
    // While unpacking runs there is no archive under the final name. If the app stops midway, the
    // next start finds none and downloads again instead of trusting a half-finished job.
    fs::rename(archiveOf(folder_), archiveOf(unpacked), error);

    const auto extracted = [this, unpacked, onComplete](bool succeeded) {
        // The order matters: `adopt` moves the live folder, so it runs only after the unpacked one
        // has been shown to hold a layout.
        const bool installed = succeeded && holdsArt(unpacked) && adopt(unpacked);
        if (installed) {
            logInfo("MetaislandDownloader: Assets extracted successfully.");
        } else {
            logError("MetaislandDownloader: The archive holds no usable islands.");
            // Both the folder and its archive go, so a bad archive is not unpacked again on the
            // next attempt.
            discard(unpacked);
            discard(archiveOf(unpacked));
        }
        onComplete(installed);
    };
    Creator::ExtractAssets(config_.assetsBaseurl, assetName(archiveOf(unpacked)), {*this, extracted});
}

// Swaps by renames: Art to Art.replaced, Art.partial to Art, Art.partial.zip to Art.zip, and
// finally Art.replaced is deleted. False means the unpacked folder could not be moved in.
bool IslandArchive::adopt(const Path& unpacked) const {
    // Art of the same name steps aside in one move: deleting it in place could be cut short and leave half of it.
    const Path replaced = withEnding(folder_, ".replaced");
    std::error_code error;
    discard(replaced);
    // On a first install there is no folder to move and this fails harmlessly; the next rename
    // overwrites `error`, so only its result is tested.
    fs::rename(folder_, replaced, error);
    fs::rename(unpacked, folder_, error);
    if (error) {
        fs::rename(replaced, folder_, error);
        return false;
    }
    // The art is already in place, so a failure here does not undo the installation.
    fs::rename(archiveOf(unpacked), archiveOf(folder_), error);
    discard(replaced);
    return true;
}

void IslandArchive::DeleteMetaZip() {
    MetaislandDownloader::setIsIslandDataDownloaded(false);
    const Path archive = archiveOf(previousFolder_);
    logInfo("Assets/{}.zip", config_.oldZipFolderName);
    logInfo("MetaislandDownloader:Init:Deleting {}, {}", archive.string(), boolText(isPresent(archive)));
    deletePrevious(archive);
    DeleteMetaFolder();
}

void IslandArchive::DeleteMetaFolder() {
    MetaislandDownloader::setIsIslandDataDownloaded(false);
    logInfo("MetaislandDownloader:Init:Deleting {}", previousFolder_.string());
    deletePrevious(previousFolder_);
}

// Spares a path that is the current archive, contains the current folder or lies inside it. With
// Art as the current folder, ArtOld is deleted, but Art/Old and the parent of Art are kept.
void IslandArchive::deletePrevious(const Path& path) const {
    if (!isPresent(path) || path == archiveOf(folder_) || isWithin(folder_, path) || isWithin(path, folder_)) {
        return;
    }
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        logError("MetaislandDownloader:Init:Failed to delete {}: {}", path.string(), error.message());
    } else {
        logInfo("MetaislandDownloader:Init:Deleted {} Successfully!", path.string());
    }
}

}  // namespace pellow
