#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Files.h"
#include "base/Instance.h"
#include "engine/draw/Picture.h"

namespace pellow {

/// Loads players' pictures for every list and screen, and keeps the folder that caches them from growing without bound.
///
/// A picture's address comes from other players, so it is trusted with nothing: only http(s) is fetched, and only a
/// plain id at the social network's picture service names a cache file.
class ImageCacheManager : public Owner, public Instance<ImageCacheManager> {
public:
    /// Answers once: with the picture, or with an empty one when there is none and the placeholder should stay. The
    /// answer comes at once when no request is needed.
    ///
    /// A row that is reused drops its earlier load by renewing the callback's owner:
    ///
    ///     pictureLoad_.renew();
    ///     ImageCacheManager::instance().getImage(url, {pictureLoad_, [this](const Picture& picture) { ... }});
    void getImage(const std::string& url, Callback<const Picture&> done);

    /// Runs each of the two checks below at most once a day.
    void checkAndUpdateImagesStorage();
    /// Deletes the pictures that were fetched more than a day ago.
    void checkImagesExpiry();
    /// Thins out a folder of more than 500 pictures, keeping the most recently used.
    void checkImagesStorageLimit();

    /// The address of a member's square picture at the social network; `id` is in the clear.
    static std::string socialPictureUrl(const std::string& id, int pixels);

    static Path folder();
    /// Nothing for an address that is not cached.
    static std::optional<Path> cacheFileOf(const std::string& url);

private:
    void download(const std::string& url);

    /// Who waits for each address that is being downloaded.
    std::map<std::string, std::vector<Callback<const Picture&>>> waiting_;
    /// The links refused so far, shortened, each logged once.
    std::set<std::string> refused_;
};

}  // namespace pellow
