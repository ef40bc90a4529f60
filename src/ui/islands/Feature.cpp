/*
 * Registers the island screens, two of them with a function that makes their default data. That
 * function copies the island list and the local paths from the downloader.
 */
#include "ui/islands/Feature.h"

#include "services/islands/MetaislandDownloader.h"
#include "ui/islands/MetaDisplayScreen.h"
#include "ui/islands/MetaDisplayScreenNew.h"
#include "ui/islands/MetaVerseManager.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {
namespace {

// Works for screen data that have these three members; the fields already set by the caller are
// kept.
template <class Data>
Data withDownloadedIslands(Data data) {
    const auto& downloader = MetaislandDownloader::instance();
    data.islandsDefs = downloader.islandsData();
    data.localFolderPath = downloader.GetLocalExtractionPath();
    data.jsonFolderLocalPath = downloader.GetLocalJsonFilePath();
    return data;
}

}  // namespace

void addIslandScreens(ScreenRegistry& registry) {
    // The downloader is read when the lambda runs, not at registration, so islands that arrive in
    // between are included.
    registry.add<MetaVerseManager>(ScreenType::MetaVerseManager,
                                   [] { return withDownloadedIslands(MetaVerseScreenData{.fromDevMenu = true}); });
    registry.add<MetaDisplayScreen>(ScreenType::MetaDisplayScreen);
    registry.add<MetaDisplayScreenNew>(ScreenType::MetaDisplayScreenNew,
                                       [] { return withDownloadedIslands(MetaDisplayScreenNewData{}); });
}

}  // namespace pellow
