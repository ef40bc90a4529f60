#pragma once

#include <deque>
#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Time.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/Presenter.h"

namespace pellow::platform {

/// Keeps a second game out of a data folder. The system lets go of it even when the game is killed.
class FolderLock {
public:
    /// Creates the folder. Throws std::runtime_error when that fails or the folder is taken.
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int file_ = -1;
};

/// What the local services share: their settings and folders, and the queue through which they all answer.
class LocalContext {
public:
    explicit LocalContext(LocalOptions localOptions);

    /// Runs `work` once "services.latency" has passed, after all work that was posted before it.
    void post(std::function<void()> work);
    /// Runs the work that is due.
    void deliver();
    /// When the first work is due; as far as time goes with none.
    Seconds nextDue() const { return queue_.empty() ? Seconds::max() : queue_.front().due; }

    template <class... Args, class... Values>
    void answer(Callback<Args...> done, Values... values) {
        post([=] { done(values...); });
    }

    /// The signal must live as long as the context.
    template <class... Args, class... Values>
    void raise(const Signal<Args...>& signal, Values... values) {
        post([&signal, values...] { signal.emit(values...); });
    }

    /// Puts a question to the player. The answer comes through the queue.
    void ask(const Presenter::Question& question, std::function<void(bool)> answered);
    void toast(const std::string& text) const;

    Seconds latency() const;
    /// Why a remote call fails now; empty when it would not.
    std::string networkError() const;
    /// The same for a call to the cloud.
    std::string cloudError() const;
    /// A random id that this installation keeps under a name.
    std::string persistentId(std::string_view name);

    const LocalOptions options;
    Settings settings;
    const FolderLock lock;
    /// May be shared with other games that are running.
    const Path servicesDir;
    /// Why the services folder cannot be used, naming the links planted in it; empty when it can. Such a folder makes
    /// every cloud call fail, as if the cloud were out of reach.
    const std::string refusal;
    /// What the services know of this one installation: logins, tokens, permissions.
    Prefs state;
    Weak<Presenter> presenter;
    /// Owns the callbacks that the services hand out.
    Owner owner;

private:
    struct Posted {
        Seconds due;
        std::function<void()> work;
    };

    std::deque<Posted> queue_;
};

}  // namespace pellow::platform
