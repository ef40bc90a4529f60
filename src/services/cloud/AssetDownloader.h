#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Files.h"
#include "base/Record.h"
#include "engine/draw/Picture.h"

namespace pellow {

/// What the file store tells about an object. The game needs only the token that its content is asked for with.
struct StorageFileStructure {
    std::string downloadTokens;

    void fields(Fields& field) { field("downloadTokens", downloadTokens); }
};

/// Fetches files from below a base address into "Assets" of the data folder, and unpacks them there.
///
/// It is a plain value that need not outlive its calls; a download ends with its callback's owner. Every operation
/// answers exactly once, at once when it needs no request. A name that would leave "Assets" is answered with Failed.
class AssetDownloader {
public:
    enum class Status { NA, Success, Failed };

    class Response {
    public:
        Response(Status status, std::string message, std::string data, std::string tag);

        bool ok() const { return status == Status::Success; }
        const std::string& DataToString() const { return data; }
        /// Decoded on first use; empty when the body is no picture.
        const Picture& DataToTexture() const;

        Status status = Status::NA;
        std::string message;
        std::string data;
        /// The address, file or folder that the answer is about. An address may hold a token: do not log it.
        std::string tag;

    private:
        mutable std::optional<Picture> texture_;
    };

    using OnResponse = Callback<const Response&>;

    static AssetDownloader Downloader(std::string baseurl);
    /// A plain GET.
    static void CustomAPICall(const std::string& url, OnResponse onResponse);

    /// Downloads an object of the cloud file store, replacing any earlier file of that name.
    void GetAssetZip_Firebase(const std::string& name, OnResponse onDownloadComplete) const;
    /// Unpacks "<name>.zip" into the folder "<name>" beside it. It overwrites nothing.
    void ExtractAssetZip_Firebase(const std::string& name, OnResponse onExtracted) const;

    bool isFileExistLocal(const std::string& name) const;
    /// These three answer from the stored file when there is one, and otherwise download and store it.
    void GetAsset(const std::string& name, OnResponse onResponse) const;
    void GetAsset_Firebase(const std::string& name, OnResponse onResponse) const { GetAsset(name, onResponse); }
    void GetZipAndExtract_Firebase(const std::string& name, OnResponse onResponse) const { GetAsset(name, onResponse); }

    /// Where a name lies in "Assets"; nothing when it would lie outside, by its parts or through a link.
    static std::optional<Path> localPath(const std::string& name);

private:
    explicit AssetDownloader(std::string baseURL) : baseURL_(std::move(baseURL)) {}

    std::string addressOf(const std::string& path) const;

    std::string baseURL_;
};

}  // namespace pellow
