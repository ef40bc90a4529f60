#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Files.h"

namespace pellow {

/// The folder below the data folder that downloads go to.
Path assetsRoot();

/// Fetching and unpacking archives. Each operation tells whether it succeeded. The operations of this name that build
/// an island are in ui/islands, and the one that writes layouts is in tools/islands.
namespace BuildingMetaObjectPlacementJsonCreator {

/// Both are empty for a name that would leave the assets root.
Path GetLocalExtractionDirectory(const std::string& zipName);
Path GetLocalExtractionPath(const std::string& zipName);

/// ".zip" is added to a name that lacks it.
void DownloadAssets(const std::string& baseLink, const std::string& zipName, Callback<bool> onComplete);
void ExtractAssets(const std::string& baseLink, const std::string& zipName, Callback<bool> onComplete);

/// Fetches the file store's object at `url` to `extractPath`, unpacks it over what lies beside it, and deletes it.
void DownloadAndExtractZip(const std::string& url, const Path& extractPath, Callback<bool> onComplete,
                           Callback<float> onProgress);

}  // namespace BuildingMetaObjectPlacementJsonCreator
}  // namespace pellow
