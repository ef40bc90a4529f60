/*
 * Answers requests for pictures from a folder of files or, failing that, over HTTP. A request
 * first tries its cache file, then has its host checked, then joins the callers in waiting_ for
 * the same address, so that one download answers them together. The answer is checked, decoded,
 * written to the folder where cacheFileOf gives it a name, and handed out. Reading and writing
 * also set the files' times, on which both clean-up checks depend: the written time tells when a
 * picture was fetched, the accessed time when it was last used.
 */
#include "services/cloud/ImageCacheManager.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "base/Strings.h"
#include "model/Constants.h"
#include "platform/Device.h"
#include "platform/FileTimes.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"

namespace pellow {

namespace {

constexpr TimeSpan MaxAge = 24h;
constexpr std::size_t MaxFiles = 500;
// Lower than MaxFiles, so that a clean-up leaves room for new pictures before the next one is
// needed. It must not exceed MaxFiles + 1, or the deletion in checkImagesStorageLimit could start
// past the end of its list.
constexpr std::size_t FilesKept = 401;
constexpr std::size_t MaxIdLength = 64;
/// Anything this short is a blank or an error page.
constexpr std::size_t BlankBytes = 1000;
constexpr std::size_t MaxBytes = 2 << 20;
/// A few kilobytes can declare a picture that fills the memory.
constexpr float MaxSide = 2048;
/// What the log keeps of a link, which another player may have made as long as they like.
constexpr std::size_t LoggedLinkLength = 80;
constexpr std::size_t MostLinksLogged = 100;

struct CachedFile {
    Path path;
    platform::FileTimes times;
};

// Leaves out subfolders and files whose times cannot be read. The folder is created first; if it
// still cannot be opened, the iterator is at its end and the list is empty.
std::vector<CachedFile> cachedFiles() {
    std::error_code error;
    std::filesystem::create_directories(ImageCacheManager::folder(), error);
    std::vector<CachedFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(ImageCacheManager::folder(), error)) {
        if (const auto times = platform::fileTimes(entry.path()); times && entry.is_regular_file(error)) {
            files.push_back({entry.path(), *times});
        }
    }
    return files;
}

bool isStale(DateTime utc) {
    return DateTime::utcNow() - utc > MaxAge;
}

void discard(const Path& file) {
    std::error_code nextCheckTriesAgain;
    std::filesystem::remove(file, nextCheckTriesAgain);
}

/// Whether the daily check that is stamped under this key is due; if so, it is stamped.
bool takeDailyTurn(std::string_view key) {
    // A missing stamp counts as due. The stamp is set before the check runs, so a check that fails
    // waits for the next turn too.
    const auto last = prefs().getDate(key);
    if (last && DateTime::now() - *last <= MaxAge) {
        return false;
    }
    prefs().setDate(key, DateTime::now());
    return true;
}

// The files' times are set here, because many disks do not record reading and the game has a clock of its own.
Picture readCached(const Path& file) {
    // The times are read before the picture, because the written time has to be put back below:
    // expiry counts from the fetch, however often the picture is used. Age is not tested here, so
    // an old file serves until a check deletes it.
    const auto times = platform::fileTimes(file);
    if (!times) {
        return {};
    }
    const Picture picture = Picture::fromFile(file);
    platform::setFileTimes(file, {times->written, DateTime::utcNow()});
    return picture;
}

void writeCached(const Path& file, const Picture& picture) {
    try {
        replaceFile(file, picture.encodeJpeg());
        platform::setFileTimes(file, {DateTime::utcNow(), DateTime::utcNow()});
    } catch (const std::exception& error) {
        logWarning("ImageCacheManager: a picture could not be cached: {}", error.what());
    }
}

std::string shortened(const std::string& url) {
    return url.size() <= LoggedLinkLength ? url : url.substr(0, LoggedLinkLength) + "...";
}

/// "scheme://host/" of a setting's address, in lower case; empty when it names no host.
std::string originOf(std::string_view address) {
    const auto start = address.find("://");
    if (start == std::string_view::npos) {
        return "";
    }
    const auto end = address.find_first_of("/?#", start + 3);
    // Without a further delimiter `end` is npos, and substr cuts the huge count down to the end of
    // the address.
    const std::string_view host = address.substr(start + 3, end - start - 3);
    return host.empty() ? "" : toLower(fmt::format("{}/", address.substr(0, start + 3 + host.size())));
}

/// Pictures come only from the hosts that the settings name: the picture service's and those of "pictureHosts".
/// Other players write the links in their profiles, so any other host, such as one on the player's own network,
/// is never asked.
bool fromNamedHost(const std::string& url) {
    std::vector<std::string> origins;
    for (const std::string& host : settingList("pictureHosts")) {
        origins.push_back(toLower(fmt::format("https://{}/", host)));
        origins.push_back(toLower(fmt::format("http://{}/", host)));
    }
    origins.push_back(originOf(Constants::socialPictureUrl()));
    const std::string start = toLower(url.substr(0, 300));
    // Each origin ends in a slash, so the host "pics" does not let "pics.other" through. The
    // length test drops the empty origin of an address without a host, which would otherwise match
    // every link.
    return std::ranges::any_of(
        origins, [&](const std::string& origin) { return origin.size() > 8 && start.starts_with(origin); });
}

Picture pictureOf(const std::string& url, const platform::HttpResponse& response) {
    if (!response.success()) {
        logInfo("Texture Loading Failed!\nPath: {}\nError: {}", shortened(url), response.message);
        return {};
    }
    // The size is taken from the data before decoding, so an oversized picture is never unpacked.
    // A body of 1000 bytes is refused and one of 1001 may pass; a side of exactly 2048 is still
    // allowed.
    const auto size = Picture::declaredSize(response.body);
    const bool usable = response.body.size() > BlankBytes && size && std::max(size->x, size->y) <= MaxSide;
    return usable ? Picture::fromBytes(response.body, url) : Picture();
}

}  // namespace

void ImageCacheManager::getImage(const std::string& url, Callback<const Picture&> done) {
    const auto file = cacheFileOf(url);
    const Picture cached = file ? readCached(*file) : Picture();
    if (cached || !platform::isWebAddress(url)) {
        done(cached);
        return;
    }
    if (!fromNamedHost(url)) {
        if (const std::string link = shortened(url);
            refused_.size() < MostLinksLogged && refused_.insert(link).second) {
            logWarning("ImageCacheManager: a picture from a host that no setting names is not fetched: {}", link);
        }
        done(Picture());
        return;
    }
    // The callback is stored before the download starts, because the answer takes its list from
    // here. Only the first caller starts a download; later ones just join.
    auto& waiting = waiting_[url];
    waiting.push_back(std::move(done));
    if (waiting.size() == 1) {
        download(url);
    }
}

void ImageCacheManager::download(const std::string& url) {
    const auto answerAll = [this, url](const platform::HttpResponse& response) {
        // The entry leaves the map before anyone is answered, so a callback that asks for the same
        // address again starts a new download instead of changing the list being walked.
        const auto waiting = std::move(waiting_.extract(url).mapped());
        const Picture picture = pictureOf(url, response);
        if (const auto file = cacheFileOf(url); file && picture) {
            writeCached(*file, picture);
        }
        for (const auto& done : waiting) {
            guarded("a picture's answer", [&] { done(picture); });
        }
    };
    platform::http().send({.url = url, .maxBytes = MaxBytes}, {*this, answerAll});
}

void ImageCacheManager::checkAndUpdateImagesStorage() {
    if (takeDailyTurn("LastImageExpiryCheck")) {
        checkImagesExpiry();
    }
    if (takeDailyTurn("LastImageStorageCheck")) {
        checkImagesStorageLimit();
    }
}

void ImageCacheManager::checkImagesExpiry() {
    for (const CachedFile& file : cachedFiles()) {
        if (isStale(file.times.written)) {
            discard(file.path);
        }
    }
}

// With 620 files of which 60 are stale, 560 remain, which is over 500, so the 401 most recently
// used stay and 159 go. With 150 stale, 470 remain and nothing more is deleted.
void ImageCacheManager::checkImagesStorageLimit() {
    const auto files = cachedFiles();
    if (files.size() <= MaxFiles) {
        return;
    }
    std::vector<CachedFile> fresh;
    for (const CachedFile& file : files) {
        if (isStale(file.times.written) || isStale(file.times.accessed)) {
            discard(file.path);
        } else {
            fresh.push_back(file);
        }
    }
    if (fresh.size() > MaxFiles) {
        std::ranges::stable_sort(fresh, std::greater{}, [](const CachedFile& file) { return file.times.accessed; });
        std::for_each(fresh.begin() + FilesKept, fresh.end(), [](const CachedFile& file) { discard(file.path); });
    }
}

std::string ImageCacheManager::socialPictureUrl(const std::string& id, int pixels) {
    return fmt::format("{0}{1}/picture?height={2}&width={2}", Constants::socialPictureUrl(), urlEncode(id), pixels);
}

Path ImageCacheManager::folder() {
    return platform::device().dataDir() / "Images";
}

// Letters and digits alone make the name, so no link can lead out of the folder. The size in the
// query is dropped: "12345/picture?height=90&width=90" after the service's address gives
// 12345.jpg, and so does any other size. Without "/picture?" the id equals the rest and is
// refused.
std::optional<Path> ImageCacheManager::cacheFileOf(const std::string& url) {
    const std::string service = Constants::socialPictureUrl();
    if (!url.starts_with(service)) {
        return std::nullopt;
    }
    const std::string rest = url.substr(service.size());
    const std::string id = rest.substr(0, rest.find("/picture?"));
    const bool plain = std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c); });
    if (!plain || id == rest || id.empty() || id.size() > MaxIdLength) {
        return std::nullopt;
    }
    return folder() / (id + ".jpg");
}

}  // namespace pellow
