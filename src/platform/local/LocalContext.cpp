#include "platform/local/LocalContext.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"

namespace pellow::platform {

namespace {

Settings loadSettings(const LocalOptions& options) {
    Settings settings(options.packageDir / "config/settings.json");
    settings.overlay(options.dataDir / "settings.json");
    for (const std::string& assignment : options.settings) {
        settings.assign(assignment);
    }
    return settings;
}

std::string unusableFolder(const Path& folder, const std::string& reason) {
    return fmt::format(
        "The services folder {} cannot be made or used ({}). Choose another with --set services.dir=DIR. "
        "Nothing that was saved is lost.",
        folder.string(), reason);
}

/// The folder may be shared, and the services follow no link in it. A link that someone planted there is named here,
/// once, so that the cloud that it costs is not taken for a network fault. Empty when there is none.
std::string refusedLinks(const Path& folder) {
    constexpr int Deepest = 2;
    std::vector<std::string> links;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_symlink(error)) {
            links.push_back(entry->path().lexically_relative(folder).string());
        } else if (entry.depth() >= Deepest) {
            entry.disable_recursion_pending();
        }
    }
    if (links.empty()) {
        return "";
    }
    std::ranges::sort(links);
    const std::string reason =
        fmt::format("{} in it {} a link, which is refused", fmt::join(links, ", "), links.size() == 1 ? "is" : "are");
    return unusableFolder(folder, reason) + " Until then the game plays without the cloud.";
}

Path createServicesDir(const LocalOptions& options, const Settings& settings) {
    const std::string& chosen = settings.text("services.dir");
    const Path folder = chosen.empty() ? options.dataDir / "services" : Path(chosen);
    try {
        std::filesystem::create_directories(folder);
        // A folder that is there but takes no file would fail every cloud call later, saying nothing of why.
        const Path probe = folder / fmt::format(".probe-{}", ::getpid());
        replaceFile(probe, "");
        std::filesystem::remove(probe);
    } catch (const std::system_error& error) {
        // The data folder was written just before, so it is this one that failed.
        throw std::runtime_error(unusableFolder(folder, error.code().message()));
    }
    return folder;
}

/// A game that was killed inside `replaceFile` leaves a draft named "<file>.<process id>.tmp".
void removeDrafts(const Path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string processId = entry.path().stem().extension().string();
        if (entry.path().extension() == ".tmp" && !processId.empty() && parseInt(processId.substr(1))) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

/// Throws unless the folder takes a new file as large as a session's saves.
void requireRoom(const Path& folder) {
    constexpr std::size_t Bytes = 256 << 10;
    const Path probe = folder / ".probe";
    replaceFile(probe, std::string(Bytes, ' '));
    std::filesystem::remove(probe);
}

}  // namespace

FolderLock::FolderLock(const Path& folder) {
    std::filesystem::create_directories(folder);
    file_ = ::open((folder / ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (file_ < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot write " + folder.string());
    }
    try {
        if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
            throw std::runtime_error(fmt::format(
                "Pellow is already running with the data folder {}. Switch to that window, or close it first.",
                folder.string()));
        }
        removeDrafts(folder);
        requireRoom(folder);
    } catch (...) {
        ::close(file_);
        throw;
    }
}

FolderLock::~FolderLock() {
    ::close(file_);
}

LocalContext::LocalContext(LocalOptions localOptions)
    : options(std::move(localOptions)),
      settings(loadSettings(options)),
      lock(options.dataDir),
      servicesDir(createServicesDir(options, settings)),
      refusal(refusedLinks(servicesDir)),
      state(options.dataDir / "services/device.json") {
    if (!refusal.empty()) {
        logWarning("{}", refusal);
    }
}

void LocalContext::post(std::function<void()> work) {
    queue_.push_back({Clock::instance().monotonic() + latency(), std::move(work)});
}

void LocalContext::deliver() {
    if (queue_.empty()) {
        return;
    }
    // Strictly before, so that even without latency nothing posted in this frame runs in it.
    const Seconds now = Clock::instance().monotonic();
    while (!queue_.empty() && queue_.front().due < now) {
        const auto work = std::move(queue_.front().work);
        queue_.pop_front();
        guarded("a service's answer", work);
    }
}

void LocalContext::ask(const Presenter::Question& question, std::function<void(bool)> answered) {
    const Callback<bool> later(owner, [this, answered](bool yes) { post([=] { answered(yes); }); });
    if (presenter) {
        presenter->ask(question, later);
    } else {
        later(true);
    }
}

void LocalContext::toast(const std::string& text) const {
    if (presenter) {
        presenter->toast(text);
    }
}

Seconds LocalContext::latency() const {
    return Seconds(std::max(0.0, settings.number("services.latency")));
}

std::string LocalContext::networkError() const {
    return settings.flag("online") ? "" : "The device is offline";
}

std::string LocalContext::cloudError() const {
    if (!refusal.empty()) {
        return refusal;
    }
    return settings.flag("cloud.fail") ? "The cloud service is unavailable" : networkError();
}

std::string LocalContext::persistentId(std::string_view name) {
    if (!state.hasKey(name)) {
        state.setString(name, newId());
    }
    return state.getString(name);
}

}  // namespace pellow::platform
