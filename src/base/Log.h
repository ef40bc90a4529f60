#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Instance.h"
#include "base/Signal.h"

namespace spdlog {
class logger;
}

namespace pellow {

enum class LogLevel { Info, Warning, Error, Exception };

/// The game's log: it writes to the standard error stream and tells its listeners. Without a Log, lines are dropped.
class Log : public Instance<Log> {
public:
    Log();
    ~Log();

    /// The game's own switch, off for ordinary players. An escaped exception is logged either way.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The player's switch, which holds whatever the game's says.
    void setForced(bool forced) { forced_ = forced; }
    /// Whether lines go to the standard error stream as well as to the listeners.
    void setEcho(bool echo) { echo_ = echo; }
    bool enabled() const { return enabled_ || forced_; }

    void write(LogLevel level, const std::string& message);

    /// How many exceptions have escaped a handler, routine or tween.
    int escapedExceptions() const { return escapedExceptions_; }

    /// Raised for each line logged on the main thread.
    Signal<LogLevel, const std::string&> onMessage;

private:
    std::shared_ptr<spdlog::logger> output_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    bool enabled_ = true;
    bool forced_ = false;
    bool echo_ = true;
    bool notifying_ = false;
    int escapedExceptions_ = 0;
};

void logFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace pellow
