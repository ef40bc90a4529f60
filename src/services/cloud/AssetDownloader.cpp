/*
 * Downloads files below a base address into the "Assets" folder and unpacks archives there. A name
 * is first turned into a local path by localPath, and a name it refuses is answered without a
 * request. Requests go through CustomAPICall; download wraps it to write the body to disk before
 * the caller hears of success. Every outcome, good or bad, reaches the caller as a Response, so
 * exceptions from writing and unpacking are caught and turned into failures.
 */
#include "services/cloud/AssetDownloader.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Zip.h"

namespace pellow {

namespace {

using Response = AssetDownloader::Response;
using Result = AssetDownloader::Status;

constexpr auto UnsafeName = "The name leaves the assets folder";

Response failure(std::string message, std::string tag) {
    return {Result::Failed, std::move(message), "", std::move(tag)};
}

// Lets a name written with backslashes give the same local path and address as one with slashes:
// levels\a.png becomes levels/a.png.
std::string withSlashes(const std::string& name) {
    return replaceAll(name, "\\", "/");
}

/// Downloads into a file. A failure is tagged with `failureTag` and leaves the file as it was.
void download(const std::string& url, const Path& file, const std::string& failureTag,
              const AssetDownloader::OnResponse& done) {
    const auto store = [=](Response response) {
        if (!response.ok()) {
            // CustomAPICall tags its answer with the requested address, which may end in a token.
            // The caller's tag takes its place in a failure.
            response.tag = failureTag;
            return response;
        }
        try {
            // Only a complete, successful body gets here. If it cannot be written, the caller gets
            // Failed although the download itself succeeded.
            replaceFile(file, response.data);
        } catch (const std::exception& error) {
            logError("Error creating directories: {}", error.what());
            return failure(error.what(), failureTag);
        }
        logInfo("File downloaded: {}", file.string());
        return response;
    };
    // The wrapper takes over the lifetime of the caller's callback, so it ends with the same
    // owner.
    AssetDownloader::CustomAPICall(url, {done.lifetime(), [=](const Response& response) { done(store(response)); }});
}

// Unreadable metadata gives an empty token, which GetAssetZip_Firebase reports as a missing one.
std::string downloadTokenOf(const Response& metadata) {
    try {
        return fromJsonText<StorageFileStructure>(metadata.data).downloadTokens;
    } catch (const JsonError&) {
        return "";
    }
}

Response extract(const std::string& name) {
    const auto archive = AssetDownloader::localPath(name);
    // The folder's name is the archive's name without ".zip", so packs/one.zip is unpacked into
    // packs/one. Both paths are checked by localPath.
    const auto folder = AssetDownloader::localPath(replaceAll(name, ".zip", ""));
    if (!archive || !folder) {
        return failure(UnsafeName, name);
    }
    logInfo("Extracting zip: {} → {}", archive->string(), folder->string());
    try {
        // This check can itself throw, for instance when a folder may not be read, so it stands
        // inside the try block.
        if (!std::filesystem::exists(*archive)) {
            const std::string message = "Zip file does not exist at path: " + archive->string();
            logError("{}", message);
            return failure(message, name);
        }
        platform::extractZip(*archive, *folder);
    } catch (const std::exception& error) {
        logError("Zip Extraction Failed: {}", error.what());
        return failure(error.what(), name);
    }
    logInfo("Zip file extracted to: {}", folder->string());
    return {Result::Success, "Extraction Success", "", folder->string()};
}

}  // namespace

AssetDownloader::Response::Response(Status status, std::string message, std::string data, std::string tag)
    : status(status), message(std::move(message)), data(std::move(data)), tag(std::move(tag)) {}

// Callbacks receive a const Response, so the decoded picture is kept in a mutable member. The
// reference is valid as long as this Response, and a later change to data does not alter a picture
// already decoded.
const Picture& AssetDownloader::Response::DataToTexture() const {
    if (!texture_) {
        texture_ = Picture::fromBytes(data, tag);
    }
    return *texture_;
}

AssetDownloader AssetDownloader::Downloader(std::string baseurl) {
    logInfo("AssetDownloader:BaseURL:{}:Persistent Path:{}", baseurl, platform::device().dataDir().string());
    return AssetDownloader(std::move(baseurl));
}

void AssetDownloader::CustomAPICall(const std::string& url, OnResponse onResponse) {
    const auto answer = [url, onResponse](const platform::HttpResponse& response) {
        if (response.received()) {
            // A server's refusal keeps its message and body in the Failed answer. Only when no
            // response was received does the fixed message below stand in.
            onResponse({response.success() ? Status::Success : Status::Failed, response.message, response.body, url});
        } else {
            onResponse(failure("Unable To Fetch", url));
        }
    };
    platform::http().send({url}, {onResponse.lifetime(), answer});
}

// Takes two requests: the first reads the object's metadata, and the second asks for its content
// with the token found there. A failure of the first is passed on unchanged and the local file is
// not touched.
void AssetDownloader::GetAssetZip_Firebase(const std::string& name, OnResponse onDownloadComplete) const {
    const auto file = localPath(name);
    if (!file) {
        onDownloadComplete(failure(UnsafeName, name));
        return;
    }
    logInfo("Persistent Path: {}", file->string());
    // The object's name must be a single path segment, so its slashes stay encoded: packs/one.zip
    // becomes packs%2Fone.zip. The address is built before the request, so the callbacks need
    // nothing from this downloader.
    const std::string object = addressOf(urlEncode(withSlashes(name)));
    const auto onMetadata = [=](const Response& metadata) {
        if (!metadata.ok()) {
            onDownloadComplete(metadata);
        } else if (const std::string token = downloadTokenOf(metadata); token.empty()) {
            onDownloadComplete(failure("The object has no download token", object));
        } else {
            // The failure tag is the object's address without the query that holds the token.
            download(object + "?alt=media&token=" + urlEncode(token), *file, object, onDownloadComplete);
        }
    };
    CustomAPICall(object, {onDownloadComplete.lifetime(), onMetadata});
}

void AssetDownloader::ExtractAssetZip_Firebase(const std::string& name, OnResponse onExtracted) const {
    onExtracted(extract(name));
}

bool AssetDownloader::isFileExistLocal(const std::string& name) const {
    const auto file = localPath(name);
    std::error_code unreadable;
    // With an error code passed in, the check does not throw; a file that cannot be examined
    // counts as missing, and so does a folder.
    return file && std::filesystem::is_regular_file(*file, unreadable);
}

// A stored file is answered at once, without asking whether the remote one has changed. Only
// GetAssetZip_Firebase replaces a file that is already there.
void AssetDownloader::GetAsset(const std::string& name, OnResponse onResponse) const {
    const auto file = localPath(name);
    if (!file) {
        onResponse(failure(UnsafeName, name));
    } else if (auto stored = readFile(*file)) {
        onResponse({Status::Success, "Persistent File", std::move(*stored), file->string()});
    } else {
        // Here the name is an ordinary path, so the encoded slashes are turned back while other
        // special characters stay encoded.
        const std::string url = addressOf(replaceAll(urlEncode(withSlashes(name)), "%2F", "/"));
        download(url, *file, url, onResponse);
    }
}

std::optional<Path> AssetDownloader::localPath(const std::string& name) {
    const Path assets = platform::device().dataDir() / "Assets";
    const auto path = safeJoin(assets, withSlashes(name));
    return path && platform::staysInside(assets, *path) ? path : std::nullopt;
}

std::string AssetDownloader::addressOf(const std::string& path) const {
    // Slashes at the end of the base address are cut so that exactly one stands before the path.
    // For a base that is empty or all slashes, find_last_not_of gives npos, and adding 1 wraps to
    // 0, which leaves just "/" and the path.
    return baseURL_.substr(0, baseURL_.find_last_not_of('/') + 1) + "/" + path;
}

}  // namespace pellow
