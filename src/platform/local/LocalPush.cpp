#include "platform/local/LocalPush.h"

#include "base/Clock.h"
#include "platform/local/LocalContext.h"

namespace pellow::platform {

namespace {

constexpr Seconds LookInterval = 5s;
constexpr std::string_view GrantedKey = "push.granted";
constexpr std::string_view RefusalsKey = "push.refusals";
/// As on Android, a player who has refused twice is not asked again.
constexpr int MaxRefusals = 2;
/// A notice is a line or two. The services folder may be shared, so a longer file is left where it is, unread.
constexpr std::size_t MaxMessageBytes = 64 << 10;
/// Anybody who shares the folder can leave messages, so a look delivers no more than this many; the rest wait for the
/// next.
constexpr int MostMessagesALook = 20;

}  // namespace

void LocalPush::start() {
    started_ = true;
}

void LocalPush::requestToken(Callback<const Result<std::string>&> done) {
    const std::string error = context_.cloudError();
    context_.answer(done, Result<std::string>{error.empty() ? token() : "", error});
}

bool LocalPush::hasPermission() const {
    // A desktop shows no notifications, so by default a new player is not interrupted by the question.
    return !context_.settings.flag("push.askPermission") || context_.state.hasKey(GrantedKey);
}

void LocalPush::requestPermission(Callback<Permission> done) {
    if (hasPermission() || context_.state.getInt(RefusalsKey) >= MaxRefusals) {
        context_.answer(done, hasPermission() ? Permission::Granted : Permission::DeniedForGood);
        return;
    }
    const Presenter::Question question{"Notifications", "Allow Pellow to send you notifications?", "Allow",
                                       "Don't allow"};
    context_.ask(question, [this, done](bool allowed) {
        if (allowed) {
            context_.state.setInt(GrantedKey, 1);
            done(Permission::Granted);
        } else {
            done(context_.state.addInt(RefusalsKey) < MaxRefusals ? Permission::Denied : Permission::DeniedForGood);
        }
    });
}

void LocalPush::update() {
    if (!started_) {
        return;
    }
    const Seconds now = Clock::instance().monotonic();
    if (now < nextLook_ || !context_.cloudError().empty()) {
        return;
    }
    nextLook_ = now + LookInterval;
    if (!std::exchange(tokenAnnounced_, true)) {
        context_.raise(onToken, token());
    }
    // The services folder may be shared: a linked folder or message is refused, so that nothing outside is removed.
    std::error_code error;
    const Path inbox = context_.servicesDir / "push" / token();
    for (const Path& folder : {inbox.parent_path(), inbox}) {
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error))) {
            return;
        }
    }
    // Only what is delivered counts: a file that stays, being too long or unreadable, is found again at every look,
    // and a few of them must not keep the messages behind them out for good. A long one is known by its size alone.
    int delivered = 0;
    for (const auto& entry : std::filesystem::directory_iterator(inbox, error)) {
        if (delivered == MostMessagesALook) {
            break;
        }
        const bool message = entry.path().extension() == ".txt" && entry.is_regular_file(error) &&
                             !entry.is_symlink(error) && !isLargerThan(entry.path(), MaxMessageBytes);
        const auto text = message ? readFile(entry.path(), MaxMessageBytes) : std::nullopt;
        if (text && std::filesystem::remove(entry.path(), error)) {
            ++delivered;
            context_.raise(onMessage, PushMessage{entry.path().stem().string(), *text});
        }
    }
}

std::string LocalPush::token() {
    return context_.persistentId("push.token");
}

}  // namespace pellow::platform
