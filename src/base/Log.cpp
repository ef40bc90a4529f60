/*
 * Sends log lines to the standard error stream and, on the thread that made the Log, to the
 * listeners of `onMessage`. `logFormatted` and `reportEscapedException` find the Log and end in
 * `write`, which decides whether a line is kept. Exception lines pass even while logging is off.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace pellow {
namespace {

spdlog::level::level_enum outputLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Exception:
            break;
    }
    return spdlog::level::critical;
}

}  // namespace

Log::Log() : output_(std::make_shared<spdlog::logger>("pellow", std::make_shared<spdlog::sinks::stderr_sink_mt>())) {
    output_->set_pattern("%H:%M:%S.%e %L %v");
}

Log::~Log() = default;

void Log::write(LogLevel level, const std::string& message) {
    // Comes before the `enabled()` test, so that an exception is counted and written whatever the
    // switches say.
    if (level == LogLevel::Exception) {
        ++escapedExceptions_;
    } else if (!enabled()) {
        return;
    }
    if (echo_) {
        // Passed as a string view, the message is written as it is: braces in it are not read as a
        // format.
        output_->log(outputLevel(level), spdlog::string_view_t(message));
    }
    // A listener that logs must not be told of its own line.
    if (std::this_thread::get_id() == mainThread_ && !notifying_) {
        notifying_ = true;
        onMessage.emit(level, message);
        notifying_ = false;
    }
}

void logFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (Log* log = Log::find(); log && log->enabled()) {
        log->write(level, fmt::vformat(format, args));
    }
}

// Call it only while an exception is being handled: the bare `throw` raises that one again to
// learn its type, and with none it ends the program.
void reportEscapedException(std::string_view what) {
    std::string reason = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    if (Log* log = Log::find()) {
        log->write(LogLevel::Exception, fmt::format("Exception in {}: {}", what, reason));
    }
}

}  // namespace pellow
