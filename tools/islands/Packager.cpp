/*
 * Builds the package in stages: the catalogue becomes the configuration text, each island is drawn
 * on a thread of its own into the work folder, and the files they wrote are gathered into one zip.
 * The configuration is made first, so a bad colour stops the run before any drawing starts. It is
 * written last, so a failed archive leaves the configurations untouched.
 */
#include "islands/Packager.h"

#include <fmt/format.h>
#include <zip.h>

#include <future>
#include <map>
#include <memory>
#include <stdexcept>

#include "islands/LayoutWriter.h"
#include "model/records/Islands.h"

namespace pellow {
namespace {

constexpr int PictureSide = 800;
constexpr int PiecesPerIsland = 6;
// Used both for the entries in the archive and for the folder named in the configuration, which
// must agree.
constexpr std::string_view LayoutFolder = "layouts";
/// Every entry carries this date, so that the same drawings give the same archive.
constexpr std::time_t EntryDate = 1'767'268'800;

// One island of the catalogue. `drawing` is a file in the drawings folder, the five fields after
// it are colours as text, and `name` also names the island's folder and layout, so it must be
// unique.
struct CatalogueIsland {
    std::string name;
    std::string drawing;
    std::string banner;
    std::string barBase;
    std::string bar;
    std::string skyTop;
    std::string skyBottom;

    void fields(Fields& field) {
        field("name", name);
        field("drawing", drawing);
        field("banner", banner);
        field("barBase", barBase);
        field("bar", bar);
        field("skyTop", skyTop);
        field("skyBottom", skyBottom);
    }
};

struct Catalogue {
    std::string version;
    std::string baseUrl;
    std::string archive;
    std::string previousArchive;
    std::vector<CatalogueIsland> islands;

    void fields(Fields& field) {
        field("version", version);
        field("baseUrl", baseUrl);
        field("archive", archive);
        field("previousArchive", previousArchive);
        field("islands", islands);
    }
};

std::string contentsOf(const Path& file) {
    auto text = readFile(file);
    if (!text) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    return std::move(*text);
}

IslandColor colorOf(const std::string& text) {
    const auto color = Color::parse(text);
    if (!color) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    }
    return IslandColor::of(*color);
}

MetaislandConfig configurationOf(const Catalogue& catalogue) {
    MetaislandConfig config{.configVersion = catalogue.version,
                            .appVersion = MetaislandConfig::MinAppVersion,
                            .assetsBaseurl = catalogue.baseUrl,
                            .oldZipFolderName = catalogue.previousArchive,
                            .assetsZipFolderName = catalogue.archive,
                            .jsonFolderName = fmt::format("{}/{}", catalogue.archive, LayoutFolder),
                            .islandsDef = {}};
    for (const CatalogueIsland& island : catalogue.islands) {
        // The id is the number of islands added so far: 0, 1, 2. Reordering the catalogue
        // therefore changes the ids.
        config.islandsDef.push_back({.islandId = static_cast<int>(config.islandsDef.size()),
                                     .islandName = island.name,
                                     .totalParts = PiecesPerIsland,
                                     .bannerColor = colorOf(island.banner),
                                     .barBaseColor = colorOf(island.barBase),
                                     .progressbarColor = colorOf(island.bar),
                                     .bgColor1 = colorOf(island.skyTop),
                                     .bgColor2 = colorOf(island.skyBottom)});
    }
    return config;
}

/// Writes an island's pictures and its layout below `work`, and gives those files by their names in the archive.
std::map<std::string, Path> renderIsland(const CatalogueIsland& island, const Path& drawings, const Path& work) {
    const LayeredPicture picture = splitDrawing(island.name, contentsOf(drawings / island.drawing), PictureSide);
    // The ground counts as one of the six pieces, so a drawing must have seven groups.
    if (picture.layers.size() != 1 + PiecesPerIsland) {
        throw std::runtime_error(fmt::format("{} needs a background and {} pieces", island.drawing, PiecesPerIsland));
    }

    // The scene only points to `picture`, which must outlive it.
    const PSDSceneScript scene{work / "pictures", {&picture}};
    std::map<std::string, Path> files;
    for (const PictureLayer& layer : picture.layers) {
        // The sprite's name is the group's id, for the background too, and the layout gives the
        // same name. Ids must differ within a drawing, or one picture would overwrite another.
        const std::string name = fmt::format("{}/{}.png", island.name, layer.sprite.name());
        layer.sprite.savePng(files[name] = scene.dataFolder / name);
    }
    scene.CreateJSON();
    // This has to match the path that CreateJSON builds from the picture's name, which is the
    // island's name.
    files[fmt::format("{}/{}.json", LayoutFolder, island.name)] = scene.outputFolder() / (island.name + ".json");
    return files;
}

void writeArchive(const Path& path, const std::map<std::string, Path>& files) {
    std::filesystem::create_directories(path.parent_path());
    // Until the archive is closed, leaving this function by an exception discards it and writes
    // nothing.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    const auto require = [&](bool succeeded) {
        if (!succeeded) {
            throw std::runtime_error("Cannot write " + path.string());
        }
    };
    require(archive != nullptr);
    for (const auto& [name, file] : files) {
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, 0);
        const zip_int64_t index = source ? zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // A successful add hands the source over to the archive; only after a failed one is it
        // still ours to free.
        if (index < 0) {
            zip_source_free(source);
        }
        require(index >= 0);
        zip_file_set_mtime(archive.get(), index, EntryDate, 0);
        // The pictures are compressed already, and the game unpacks the archive within one frame.
        zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    }
    // Only now does libzip read the added files, so they must still exist. If closing fails, the
    // handle is still owned here and the exception discards it.
    require(zip_close(archive.get()) == 0);
    std::ignore = archive.release();  // Closing has freed it.
}

}  // namespace

void packageIslands(const IslandSources& sources, const Path& work, const Path& package) {
    const auto catalogue = fromJsonText<Catalogue>(contentsOf(sources.catalogue));
    const std::string configuration = toJsonText(configurationOf(catalogue));

    std::vector<std::future<std::map<std::string, Path>>> jobs;
    for (const CatalogueIsland& island : catalogue.islands) {
        jobs.push_back(std::async(std::launch::async, renderIsland, island, sources.drawings, work));
    }
    std::map<std::string, Path> files;
    for (auto& job : jobs) {
        // `get` waits for the job and rethrows what it threw. The map sorts by name, so the order
        // of the entries does not depend on which thread ends first.
        files.merge(job.get());
    }

    writeArchive(package / "filestore" / (catalogue.archive + ".zip"), files);
    for (const std::string_view key : {MetaislandConfig::LiveKey, MetaislandConfig::DebugKey}) {
        replaceFile(package / "config/remote" / fmt::format("{}.json", key), configuration);
    }
}

}  // namespace pellow
