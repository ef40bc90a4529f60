#pragma once

#include <string>

#include "base/Files.h"
#include "base/Signal.h"
#include "platform/Platform.h"
#include "platform/Result.h"

namespace pellow::platform {

struct SharedItem {
    std::string title;
    std::string subject;
    std::string text;
    /// The attachment; empty for none.
    Path file;
};

/// Hands things to the device's other applications. No result comes back.
class Sharing {
public:
    virtual ~Sharing() = default;

    /// Opens a web page, a mail or an application's own link. A link that nothing can open does nothing.
    virtual void openUrl(const std::string& url) = 0;
    /// Opens the share sheet.
    virtual void share(const SharedItem& item) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
};

/// The store's review sheet, which opens over the game.
class Review {
public:
    virtual ~Review() = default;

    /// The value is a ticket for one launch.
    virtual void request(Callback<const Result<std::string>&> done) = 0;
    /// Answers when the sheet has closed. Whether the player wrote a review is not told.
    virtual void launch(const std::string& ticket, Callback<const Outcome&> done) = 0;

    /// The sheet has covered the game.
    Signal<> onShown;
};

}  // namespace pellow::platform
