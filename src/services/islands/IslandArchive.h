#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Files.h"
#include "model/records/Islands.h"

namespace pellow {

/// The art of one island configuration on the device: its archive, and the folder that the archive unpacks into.
///
/// The folder only ever appears whole, and the art before it is deleted only once it has. Operations tell whether the
/// art is in place afterwards; destroying the object abandons them.
class IslandArchive : public Owner {
public:
    explicit IslandArchive(MetaislandConfig config);

    /// Whether every name of the configuration stays in its folder. Nothing else may be asked of one that does not.
    bool hasSafeNames() const;
    bool isInstalled() const { return holdsArt(folder_); }
    const Path& folder() const { return folder_; }
    const Path& layoutFolder() const { return layoutFolder_; }

    /// Installs the art, downloading only what the device lacks, and then deletes the previous art.
    void DownloadIslandsMeta(Callback<bool> onComplete);
    void DownloadAndExtractZip(Callback<bool> onComplete);
    /// Unpacks the archive that is on the device, unless its art is in place.
    void ExtractIslandsMeta(Callback<bool> onComplete);
    /// These two clear the downloaded flag, and spare whatever belongs to this configuration.
    void DeleteMetaZip();
    void DeleteMetaFolder();

private:
    bool holdsArt(const Path& folder) const;
    void extract(Callback<bool> onComplete);
    bool adopt(const Path& unpacked) const;
    void deletePrevious(const Path& path) const;

    MetaislandConfig config_;
    Path folder_;
    Path layoutFolder_;
    /// Empty when the configuration names none.
    Path previousFolder_;
};

}  // namespace pellow
