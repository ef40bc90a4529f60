/*
 * Tests two ways of bringing files onto the device: archives fetched and unpacked below an assets
 * folder, and pictures cached as numbered files. Requests go to a simulated network, and run
 * delivers the answers. Many checks look at the disk or the number of requests as well as the
 * answer, because a refused name must neither write a file nor reach the network.
 */
#include <gmock/gmock.h>

#include "engine/draw/Bitmap.h"
#include "platform/FileTimes.h"
#include "platform/Settings.h"
#include "platform/local/LocalHttp.h"
#include "services/ServicesFixture.h"
#include "services/cloud/AssetDownloader.h"
#include "services/cloud/ImageCacheManager.h"
#include "support/LoopbackServer.h"
#include "support/ZipFile.h"

namespace pellow::test {
namespace {

using std::filesystem::exists;
using Response = AssetDownloader::Response;

class DownloaderTest : public ServicesFixture {
protected:
    DownloaderTest() {
        launch();
        writeZip(folder_ / "cloud/filestore/art/v1.zip", {{"island/part.png", "pixels"}});
    }

    // Runs one operation, given as a pointer to member, and insists on exactly one answer. With
    // none, at(0) throws instead of reading past the end.
    Response call(auto operation, const std::string& name) {
        std::vector<Response> answers;
        const auto downloader = AssetDownloader::Downloader("https://files.pellow.invalid/o/");
        (downloader.*operation)(name, {*this, [&](const Response& response) { answers.push_back(response); }});
        run();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    Response download(const std::string& name) { return call(&AssetDownloader::GetAssetZip_Firebase, name); }
    Response extract(const std::string& name) { return call(&AssetDownloader::ExtractAssetZip_Firebase, name); }

    const Path assets_ = folder_ / "phone/Assets";
};

TEST_F(DownloaderTest, AnArchiveIsFetchedAndUnpackedBesideItselfOnce) {
    log_.setEnabled(true);
    // With logging on, each line is checked so that no access token ends up in the log.
    log_.onMessage.connect(*this, [](LogLevel, const std::string& line) { EXPECT_FALSE(contains(line, "token")); });
    // A backslash counts as a folder separator, so the archive lands where the next call looks for
    // it with a slash.
    EXPECT_TRUE(download("art\\v1.zip").ok());
    EXPECT_EQ(extract("art/v1.zip").tag, assets_ / "art/v1");
    EXPECT_EQ(readFile(assets_ / "art/v1/island/part.png"), "pixels");
    // The unpacked folder exists by now, and a second extraction is refused.
    EXPECT_FALSE(extract("art/v1.zip").ok());
    EXPECT_EQ(call(&AssetDownloader::GetAsset, "art/v1.zip").message, "Persistent File");
}

TEST_F(DownloaderTest, EveryFailureIsReportedAndWritesNothing) {
    EXPECT_FALSE(download("missing.zip").ok());
    EXPECT_FALSE(extract("missing.zip").ok());
    local().set("online", "false");
    EXPECT_EQ(download("art/v1.zip").message, "Unable To Fetch");
    // Not even an empty folder may be left behind by a failure.
    EXPECT_FALSE(exists(assets_));

    local().set("online", "true");
    // The archive's folder cannot be created where a file has its name. That error must come back
    // as an answer too.
    replaceFile(assets_ / "art", "a file where the folder should be");
    EXPECT_FALSE(download("art/v1.zip").ok());
}

TEST_F(DownloaderTest, NamesCannotLeaveTheAssetsFolder) {
    // A real archive outside the folder, so that a refusal cannot be mistaken for a file not
    // found.
    writeZip(folder_ / "phone/outside.zip", {{"planted", "x"}});
    // Without its extension this name is "..", so unpacking beside it would write into the parent
    // folder.
    writeZip(assets_ / "...zip", {{"planted", "x"}});
    // A link inside the folder that leads out of it; the name "door/outside.zip" looks harmless by
    // itself.
    std::filesystem::create_directory_symlink(folder_ / "phone", assets_ / "door");
    for (const std::string name : {"../outside.zip", "..\\outside.zip", "door/outside.zip", "/etc/passwd"}) {
        EXPECT_FALSE(call(&AssetDownloader::GetAsset, name).ok()) << name;
        EXPECT_FALSE(download(name).ok()) << name;
        EXPECT_FALSE(extract(name).ok()) << name;
    }
    EXPECT_FALSE(extract("...zip").ok());
    EXPECT_EQ(local().localHttp().requestCount(), 0);
    EXPECT_FALSE(exists(folder_ / "phone/planted") || exists(folder_ / "phone/outside"));
}

class ImageCacheTest : public ServicesFixture {
protected:
    ImageCacheTest() { launch(); }

    static ImageCacheManager& cache() { return ImageCacheManager::instance(); }
    static std::string addressOf(const std::string& id) {
        return Constants::socialPictureUrl() + id + "/picture?width=128";
    }
    static Path fileOf(int number) { return ImageCacheManager::folder() / fmt::format("{}.jpg", number); }
    static auto fileCount() {
        return std::distance(std::filesystem::directory_iterator(ImageCacheManager::folder()), {});
    }

    void request(const std::string& url) {
        cache().getImage(url, {*this, [this](const Picture& picture) { widths_.push_back(picture.width()); }});
    }

    /// File n was last used n minutes ago.
    static void fill(int count, TimeSpan age) {
        for (int number = 0; number < count; ++number) {
            replaceFile(fileOf(number), "x");
            // Sets the creation time from the age and the last use from the number, so low numbers
            // are the most recently used.
            platform::setFileTimes(fileOf(number), {DateTime::utcNow() - age, DateTime::utcNow().addMinutes(-number)});
        }
    }

    std::vector<int> widths_;
};

TEST_F(ImageCacheTest, ASocialPictureIsFetchedOnceAndThenReadFromItsFile) {
    // A file that is no picture must be fetched anew, not served.
    replaceFile(fileOf(42), "damaged");
    request(addressOf("42"));
    // Asked for again before the first answer is in: both share one download.
    request(addressOf("42"));
    run();
    // No run follows, because a cached picture is delivered at once.
    request(addressOf("42"));
    EXPECT_THAT(widths_, testing::ElementsAre(128, 128, 128));
    EXPECT_EQ(local().localHttp().requestCount(), 1);
}

TEST_F(ImageCacheTest, OtherPlayersAddressesReachNoLocalFile) {
    // Puts a real picture in the cache first. A local address that was honoured would then give a
    // width of 128, not 0.
    request(addressOf("42"));
    run();
    widths_.clear();
    for (const std::string& url : {"file://" + fileOf(42).string(), fileOf(42).string(), std::string()}) {
        request(url);
    }
    run();
    EXPECT_THAT(widths_, testing::ElementsAre(0, 0, 0));

    // An id must be a plain name to become a file name, and the address must begin with the
    // expected one, not just contain it.
    for (const std::string& url :
         {addressOf("../prefs"), addressOf("a/b"), addressOf(""), "https://elsewhere.invalid/" + addressOf("42")}) {
        EXPECT_EQ(ImageCacheManager::cacheFileOf(url), std::nullopt) << url;
    }
}

TEST_F(ImageCacheTest, BlankAndHugePicturesLeaveThePlaceholder) {
    const Picture huge(Bitmap(3000, 200));
    // Only the 400 by 400 picture is accepted. The 2 by 2 one counts as blank, 3000 is too wide in
    // either format, and the last body is no picture at all.
    for (const std::string& body : {Picture(Bitmap(400, 400)).encodeJpeg(), Picture(Bitmap(2, 2)).encodePng(),
                                    huge.encodePng(), huge.encodeJpeg(), std::string(2000, 'x')}) {
        const LoopbackServer server([&](const std::string&) { return LoopbackServer::answer(body); });
        // Cuts off the scheme and the final slash, leaving host and port for the list of permitted
        // hosts.
        const std::string host = server.url().substr(std::string_view("http://").size());
        platform::Platform::instance().settings().set("pictureHosts", host.substr(0, host.size() - 1));
        request(server.url());
        run();
    }
    EXPECT_THAT(widths_, testing::ElementsAre(400, 0, 0, 0, 0));
}

TEST_F(ImageCacheTest, AFullFolderKeepsTheMostRecentlyUsed) {
    fill(500, 30h);
    cache().checkImagesStorageLimit();
    // 500 files are still within the limit, and this check does not go by their age of 30 hours.
    EXPECT_EQ(fileCount(), 500);

    fill(520, 20h);
    cache().checkImagesStorageLimit();
    // Above the limit the folder is cut back well below it, to files 0 to 400, so that the next
    // picture does not trigger another clean-up.
    EXPECT_EQ(fileCount(), 401);
    EXPECT_TRUE(exists(fileOf(0)) && exists(fileOf(400)));
}

TEST_F(ImageCacheTest, OldPicturesGoInACheckThatRunsOnceADay) {
    // The first start checks and keeps pictures aged 23 hours. Two hours later they are over a day
    // old, but no check is due. After another 23 hours it is, and they go.
    fill(2, 23h);
    start();
    clock_.advance(2h);
    start();
    EXPECT_EQ(fileCount(), 2);
    clock_.advance(23h);
    start();
    EXPECT_EQ(fileCount(), 0);
}

}  // namespace
}  // namespace pellow::test
