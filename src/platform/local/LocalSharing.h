#pragma once

#include <set>
#include <vector>

#include "platform/Sharing.h"

namespace pellow::platform {

class LocalContext;

/// Opens https and mailto links on the desktop. Its share sheet saves the attachment into Shared/ of the data folder.
class LocalSharing final : public Sharing {
public:
    explicit LocalSharing(LocalContext& context) : context_(context) {}

    void openUrl(const std::string& url) override;
    void share(const SharedItem& item) override;
    void copyToClipboard(const std::string& text) override;

    /// What the game has asked for since it started, whether or not it reached the desktop.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<SharedItem>& sharedItems() const { return sharedItems_; }
    const std::string& clipboard() const { return clipboard_; }

private:
    /// Empty when that fails.
    Path saveAttachment(const Path& file) const;

    LocalContext& context_;
    std::vector<std::string> openedUrls_;
    std::vector<SharedItem> sharedItems_;
    std::string clipboard_;
};

/// A review sheet with no store behind it. With "review.fail" on it does not open.
class LocalReview final : public Review {
public:
    explicit LocalReview(LocalContext& context) : context_(context) {}

    void request(Callback<const Result<std::string>&> done) override;
    void launch(const std::string& ticket, Callback<const Outcome&> done) override;

private:
    LocalContext& context_;
    std::set<std::string> tickets_;
};

}  // namespace pellow::platform
