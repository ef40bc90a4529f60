#include "platform/local/LocalSharing.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "platform/Http.h"
#include "platform/local/Address.h"
#include "platform/local/LocalContext.h"

namespace pellow::platform {

void LocalSharing::openUrl(const std::string& url) {
    openedUrls_.push_back(url);
    const bool isMail = url.starts_with("mailto:");
    if (!isMail && !(url.starts_with("https://") && isWebAddress(url))) {
        // Such as a social app's own link: the game falls back to the web page, as on a phone without the app.
        return;
    }
    const auto& options = context_.options;
    if (isPlaceholderHost(isMail ? toLower(url.substr(0, url.find('?'))) : Address::of(url).host)) {
        context_.toast("This link is only a placeholder.");
    } else if (!options.recordOnly && !(options.openUrl && options.openUrl(url))) {
        context_.toast("The link could not be opened.");
    }
}

void LocalSharing::share(const SharedItem& item) {
    sharedItems_.push_back(item);
    if (context_.options.recordOnly) {
        return;
    }
    SharedItem offered = item;
    offered.file = item.file.empty() ? Path() : saveAttachment(item.file);
    if (context_.presenter) {
        context_.presenter->showShareSheet(offered);
    }
}

void LocalSharing::copyToClipboard(const std::string& text) {
    clipboard_ = text;
    if (!context_.options.recordOnly && context_.options.copyToClipboard) {
        context_.options.copyToClipboard(text);
    }
}

// The game writes its next picture over the last one, so the player gets a copy under a name of its own.
Path LocalSharing::saveAttachment(const Path& file) const {
    const Path folder = context_.options.dataDir / "Shared";
    const Path copy = folder / (DateTime::now().format("yyyy-MM-dd-HHmmss-") + file.filename().string());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        logError("LocalSharing: {} could not be saved: {}", file.string(), error.message());
        return {};
    }
    return copy;
}

void LocalReview::request(Callback<const Result<std::string>&> done) {
    Result<std::string> ticket{.error = context_.networkError()};
    if (ticket.ok()) {
        ticket.value = *tickets_.insert(newId()).first;
    }
    context_.answer(done, ticket);
}

void LocalReview::launch(const std::string& ticket, Callback<const Outcome&> done) {
    const bool opens = tickets_.erase(ticket) > 0 && !context_.settings.flag("review.fail");
    if (const Outcome opened{opens ? context_.networkError() : "The review sheet could not be opened"}; !opened.ok()) {
        context_.answer(done, opened);
        return;
    }
    context_.raise(onShown);
    context_.ask({"Review Pellow", "On a phone, the store's review sheet opens here.", "Close"},
                 [done](bool) { done({}); });
}

}  // namespace pellow::platform
