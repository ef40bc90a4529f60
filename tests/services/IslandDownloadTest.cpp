/*
 * Drives the island downloader against local folders that play the server. A test writes a
 * configuration as JSON and an archive as a zip, starts the game, lets the download run, and then
 * looks at the art that would show and the files that remain. The archive's layout file holds the
 * configuration's version as plain text, so the text read back tells which archive was unpacked.
 * Stored files and preferences outlast a restart, so successive fetches in one test act like
 * successive launches on one phone. The last test checks layout parsing and geometry without the
 * fixture.
 */
#include <gmock/gmock.h>

#include "services/ServicesFixture.h"
#include "services/islands/IslandDownloads.h"
#include "services/islands/IslandLayout.h"
#include "services/islands/MetaislandDownloader.h"
#include "support/ZipFile.h"

namespace pellow {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class IslandDownload : public test::ServicesFixture {
protected:
    static MetaislandDownloader& downloader() { return MetaislandDownloader::instance(); }

    /// A configuration of one island, "Atoll", whose layout lies at the top of the archive.
    static MetaislandConfig release(std::string version, std::string archive, std::string previous = "") {
        MetaIslandsDef atoll;
        atoll.islandName = "Atoll";
        return {
            std::move(version), 346, "https://files.pellow.invalid/o/", std::move(previous), archive, archive, {atoll}};
    }

    void publish(std::string_view json, std::string_view key = MetaislandConfig::LiveKey) {
        replaceFile(folder_ / "cloud/remote" / fmt::format("{}.json", key), json);
    }

    Path served(const std::string& archive) {
        // Creates the folder but not the archive, so a test can name an archive that the server
        // does not have.
        fs::create_directories(folder_ / "cloud/filestore");
        return folder_ / "cloud/filestore" / (archive + ".zip");
    }

    /// Publishes a configuration with an archive whose layout file holds the version.
    void publishWithArt(const MetaislandConfig& config) {
        publish(toJsonText(config));
        // Some releases reuse an archive name; removing the earlier file first keeps its content
        // out of the new one.
        fs::remove(served(config.assetsZipFolderName));
        test::writeZip(served(config.assetsZipFolderName), {{"Atoll.json", config.configVersion}});
    }

    /// Starts the game and lets the download run its course.
    void fetch(std::vector<std::string> settings = {}) {
        start(std::move(settings));
        // Reset and connected after the start, so the count covers this fetch alone. Repeated
        // fetches still expect 1, which holds only if a start drops the handler connected before
        // it.
        initialized_ = 0;
        downloader().OnInitialized.connect(*this, [this] { ++initialized_; });
        downloader().FetchConfig();
        run(4s);
    }

    /// The version of the art that the screens would show; empty when they would show none.
    static std::string shownArt() {
        const bool downloaded = MetaislandDownloader::IsIslandDataDownloaded();
        // The word "missing" marks a download that is reported as complete although its layout
        // file cannot be read, and keeps that case apart from having no art at all.
        return downloaded ? readFile(downloader().GetLocalJsonFilePath() / "Atoll.json").value_or("missing") : "";
    }

    static std::set<std::string> assets() {
        std::set<std::string> names;
        // With an error code the iterator does not throw when the folder is absent; it equals the
        // end, and the set stays empty.
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(assetsRoot(), missing)) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    int initialized_ = 0;
};

TEST_F(IslandDownload, AFreshInstallGetsTwentyIslandsOfSixPieces) {
    fetch();
    EXPECT_EQ(initialized_, 1);
    ASSERT_TRUE(MetaislandDownloader::IsIslandDataDownloaded());
    ASSERT_EQ(downloader().islandsData().size(), 20u);

    int position = 0;
    for (const MetaIslandsDef& island : downloader().islandsData()) {
        SCOPED_TRACE(island.islandName);
        EXPECT_EQ(island.islandId, position++);
        const auto files = downloader().filesOf(island);
        const auto layout = parseLayout(readFile(files.layout).value_or(""));
        ASSERT_TRUE(layout);
        // The background comes first and is not counted as a part, so an island with six parts has
        // seven entries.
        ASSERT_EQ(std::ssize(layout->objectDetails), 1 + island.totalParts);
        EXPECT_TRUE(layout->objectDetails[0].isBackground());

        // The parts lie inside the background, and fill an area exactly as it does.
        const Vec2 whole{layout->referenceRect.width, layout->referenceRect.height};
        EXPECT_EQ(containerScale(*layout, whole), 1);
        for (const ObjectDetails& entry : layout->objectDetails) {
            const Vec2 size = Picture::fromFile(spritePath(files.spritesFolder, entry)).size();
            EXPECT_EQ(size, Vec2(entry.rect.width, entry.rect.height)) << entry.name;
            // Positions are measured from the centre, hence the background as a rectangle around
            // the origin. The intersection equals the part only if no edge of the part sticks out.
            const Rect area = Rect::around(partPosition(*layout, entry), size);
            EXPECT_EQ(area.intersection(Rect::around({}, whole)), area) << entry.name;
        }
    }
}

TEST_F(IslandDownload, StoredArtShowsAtOnceAndOutlastsWhatTheServerDoes) {
    publishWithArt(release("1.9", "one"));
    fetch();
    start();
    // No run() follows before the check, so the art has to come from what the first fetch stored.
    downloader().FetchConfig();
    EXPECT_EQ(shownArt(), "1.9") << "before any answer";

    // Offline, a failing cloud and an unreachable probe address all end the same way: the stored
    // art stays and OnInitialized still fires once.
    for (const std::string setting : {"online=false", "cloud.fail=true", "probeUrl=https://nowhere.invalid/"}) {
        fetch({setting});
        EXPECT_EQ(shownArt(), "1.9") << setting;
        EXPECT_EQ(initialized_, 1) << setting;
    }
    // None of these is newer than 1.9: the first is equal to it with a zero added, the second is
    // lower because 2 is less than 9, and the last is empty.
    for (const std::string version : {"1.9.0", "1.2", ""}) {
        publishWithArt(release(version, "other"));
        fetch();
        EXPECT_EQ(shownArt(), "1.9") << version;
    }
    // An empty configuration also keeps the art but, unlike a failed connection, sends no signal.
    publish("{}");
    fetch();
    EXPECT_EQ(shownArt(), "1.9");
    EXPECT_EQ(initialized_, 0);
}

TEST_F(IslandDownload, WithNoAnswerAFirstStartEndsWithoutIslands) {
    fetch({"online=false"});
    EXPECT_EQ(initialized_, 1);
    EXPECT_THAT(downloader().islandsData(), IsEmpty());
    // The preference alone must not count as a download while the list of islands is empty.
    prefs().setInt("IsIslandDataDownloaded", 100);
    EXPECT_FALSE(MetaislandDownloader::IsIslandDataDownloaded());

    // These settings change while the game runs, so there is no new start and the counter goes on
    // from 1 to 2.
    local().set("online", "true");
    local().set("services.latency", "3.5");
    downloader().FetchConfig();
    run(10s);
    EXPECT_EQ(initialized_, 2) << "the probe timed out, and its late answer was dropped";
    EXPECT_THAT(downloader().islandsData(), IsEmpty());
}

TEST_F(IslandDownload, ANewerVersionReplacesTheArtEvenUnderTheSameName) {
    publishWithArt(release("1.9", "one"));
    fetch();
    // Versions compare number by number: 1.10 beats 1.9 because 10 is more than 9, though as text
    // or as a decimal it would be lower. The third argument names the old release, whose folder
    // and archive must both go.
    publishWithArt(release("1.10", "two", "one"));
    fetch();
    EXPECT_EQ(shownArt(), "1.10");
    EXPECT_THAT(assets(), ElementsAre("two", "two.zip"));

    // The old name is the new folder spelled differently. The cleanup has to recognise that, or it
    // would delete the art just installed.
    publishWithArt(release("2", "two", "./two"));
    fetch();
    EXPECT_EQ(shownArt(), "2");
    EXPECT_THAT(assets(), ElementsAre("two", "two.zip"));

    // Here no old release is named and the archive's name is already installed, so the
    // configuration moves on to 3 while the art stays at 2.
    publishWithArt(release("3", "two"));
    fetch();
    EXPECT_EQ(shownArt(), "2") << "an archive that is installed is not fetched again";
    EXPECT_EQ(downloader().CurrentConfig()->configVersion, "3");
}

TEST_F(IslandDownload, ABadArchiveKeepsWhatThereWasAndIsTriedAgain) {
    // In order: no archive at all, one cut to half its size, one with an entry that points outside
    // its folder, and one whose layout lies a folder too deep.
    const std::function<void(const Path&)> damages[] = {
        [](const Path&) {},
        [](const Path& zip) {
            test::writeZip(zip, {{"Atoll.json", "cut"}});
            fs::resize_file(zip, fs::file_size(zip) / 2);
        },
        [](const Path& zip) {
            test::writeZip(zip, {{"Atoll.json", "hostile"}, {"../escaped", "x"}});
        },
        [](const Path& zip) {
            test::writeZip(zip, {{"wrapper/Atoll.json", "misplaced"}});
        },
    };
    int version = 0;
    std::string art;
    std::set<std::string> files;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++version);
        // Each release names the one before it as old, so a cleanup that ran before the new art
        // was complete would show up as lost files. In the first round there is nothing to keep,
        // and art and files are empty.
        const auto config =
            release(std::to_string(version), fmt::format("v{}", version), fmt::format("v{}", version - 1));
        publish(toJsonText(config));
        damage(served(config.assetsZipFolderName));
        fetch();
        EXPECT_EQ(shownArt(), art);
        EXPECT_EQ(assets(), files);
        EXPECT_EQ(initialized_, 1);

        // The same version now comes with a good archive. It is taken only if the failed attempt
        // was not recorded as installed.
        publishWithArt(config);
        fetch();
        // The assignment inside the check saves this art as what the next damaged archive must
        // leave in place.
        EXPECT_EQ(art = shownArt(), config.configVersion);
        files = assets();
    }
}

TEST_F(IslandDownload, ArtThatWasLostIsRestored) {
    publishWithArt(release("1", "one"));
    fetch();
    fs::remove_all(assetsRoot() / "one");
    // With the network off, the art can only come back from the archive kept on the phone, and the
    // half-written folder must not get in the way.
    replaceFile(assetsRoot() / "one.partial/Atoll.json", "left by an extraction that was cut short");
    fetch({"online=false"});
    EXPECT_EQ(shownArt(), "1");

    fs::remove_all(assetsRoot() / "one");
    // Twenty bytes cannot be unpacked, so this time the archive has to be downloaded again. The
    // listing afterwards also shows that the partial folder is gone.
    fs::resize_file(assetsRoot() / "one.zip", 20);
    fetch();
    EXPECT_EQ(shownArt(), "1");
    EXPECT_THAT(assets(), ElementsAre("one", "one.zip"));
}

TEST_F(IslandDownload, NamesThatLeaveTheirFolderAreRefused) {
    publishWithArt(release("1", "one"));
    fetch();
    // Gives the names below a real archive and folder to hit, so that following one of them could
    // do visible harm.
    replaceFile(folder_ / "phone/precious.zip", "x");
    replaceFile(folder_ / "phone/precious/file", "x");

    // The names climb with "..", are absolute, which replaces the base folder when paths are
    // joined, or are ".", the folder itself. One bad field is enough to turn down the whole
    // configuration, so the art stays at 1.
    const std::function<void(MetaislandConfig&)> attacks[] = {
        [](auto& config) { config.oldZipFolderName = "../precious"; },
        [&](auto& config) { config.oldZipFolderName = folder_ / "phone/precious"; },
        [](auto& config) { config.assetsZipFolderName = config.jsonFolderName = "../precious"; },
        [](auto& config) { config.assetsZipFolderName = config.jsonFolderName = "."; },
        [](auto& config) { config.jsonFolderName = "two/../.."; },
        [](auto& config) { config.islandsDef.emplace_back().islandName = "../../precious"; },
    };
    publishWithArt(release("2", "two"));
    for (const auto& attack : attacks) {
        auto config = release("2", "two");
        attack(config);
        publish(toJsonText(config));
        fetch();
        EXPECT_EQ(shownArt(), "1") << toJsonText(config);
        EXPECT_TRUE(fs::exists(folder_ / "phone/precious/file"));
    }
}

TEST_F(IslandDownload, AMalformedConfigurationIsReportedAndTheNextGoodOneIsTaken) {
    // One text breaks off in the middle; the other is valid JSON whose version "1.x" is not made
    // of numbers.
    for (const std::string& broken : {std::string("{\"appVersion\": 346, \"isl"), toJsonText(release("1.x", "one"))}) {
        publishWithArt(release("1", "one"));
        fetch();
        EXPECT_EQ(shownArt(), "1");
        publish(broken);
        fetch();
        // Unlike a failed connection, a malformed configuration leaves this start without art and
        // without a signal. The next round shows that a good one repairs it.
        EXPECT_EQ(shownArt(), "");
        EXPECT_EQ(initialized_, 0);
    }
    EXPECT_THAT(local().journal("crashes"),
                testing::Contains(testing::HasSubstr("MetaislandDownloader:Init:Exception:")));
}

TEST_F(IslandDownload, ARefusalAfterAFailedStartGoesBackToTheStoredArt) {
    publishWithArt(release("1", "one"));
    fetch();
    // The order matters: the first text leaves a start without art, and the refusal of the empty
    // configuration must then find the stored art again.
    for (const char* config : {"not JSON", "{}"}) {
        publish(config);
        fetch();
    }
    EXPECT_EQ(shownArt(), "1");
}

TEST_F(IslandDownload, TheDeveloperSwitchSelectsTheDebugConfiguration) {
    publishWithArt(release("7", "debug"));
    publish(toJsonText(release("7", "debug")), MetaislandConfig::DebugKey);
    // Overwrites the live configuration that publishWithArt wrote, so version 7 can only come from
    // the debug key.
    publish("{}");
    start();
    // Preferences need a started game, hence the extra start; the value lasts through the restart
    // in fetch().
    prefs().setInt("useLiveConfig", 1);
    fetch();
    EXPECT_EQ(shownArt(), "7");
}

TEST_F(IslandDownload, AnArchiveCanBeUnpackedOverAFolder) {
    publishWithArt(release("new", "one"));
    start();
    replaceFile(folder_ / "art/Atoll.json", "old");
    std::vector<float> progress;
    std::vector<bool> answers;
    for (const std::string name : {"one.zip", "missing.zip"}) {
        BuildingMetaObjectPlacementJsonCreator::DownloadAndExtractZip(
            "https://files.pellow.invalid/o/" + name, folder_ / "art" / name,
            {*this, [&](bool done) { answers.push_back(done); }},
            {*this, [&](float share) { progress.push_back(share); }});
        run();
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_THAT(progress, ElementsAre(0.25F, 0.75F, 1));
    EXPECT_EQ(readFile(folder_ / "art/Atoll.json"), "new");
    // The archive is deleted once it has been unpacked.
    EXPECT_FALSE(fs::exists(folder_ / "art/one.zip"));
}

TEST(IslandLayout, PartsArePlacedFromTheCentreAndScaledByTheLargest) {
    const auto layout = parseLayout(R"({
        "referenceRect": {"x": 270, "y": 960, "width": 1080, "height": 1920}, "worldAreaCenter": {"x": 270, "y": 960},
        "objectDetails": [{"name": "RefRact", "rect": {"width": 1080, "height": 1920}},
                          {"name": "wide", "rect": {"x": 280, "y": 900, "width": 300, "height": 50}},
                          {"name": "tall", "spriteName": "../up", "rect": {"width": 100, "height": 400}}]})");
    ASSERT_TRUE(layout);
    EXPECT_EQ(partPosition(*layout, layout->objectDetails[1]), Vec2(20, -60));
    // The right side mirrors x, so 20 becomes -20, and y stays the same.
    EXPECT_EQ(partPosition(*layout, layout->objectDetails[1], RefRectSide::right), Vec2(-20, -60));
    // The largest width, 300, and the largest height, 400, are taken separately and without the
    // background. 600/300 = 2 and 600/400 = 1.5, and the smaller ratio wins; below, 150/300 = 0.5
    // does.
    EXPECT_EQ(containerScale(*layout, {600, 600}), 1.5F);
    EXPECT_EQ(containerScale(*layout, {150, 600}), 0.5F);
    // Without entries the size counts as 1 by 1, which avoids a division by zero and gives the
    // smaller side, 2.
    EXPECT_EQ(containerScale({}, {3, 2}), 2);
    // A sprite name that leaves the folder gives an empty path.
    EXPECT_EQ(spritePath("art", layout->objectDetails[2]), Path{});
    EXPECT_FALSE(parseLayout("null"));
    EXPECT_FALSE(parseLayout("{\"objectDetails\": ["));
}

}  // namespace
}  // namespace pellow
