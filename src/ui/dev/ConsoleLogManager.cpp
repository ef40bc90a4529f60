/*
 * Records each log message as one marked entry, both in a string in memory and in a file, and
 * turns stored entries into coloured text. Enabling sets the paths, connects to the log and then
 * rotates the files. Messages after that go through `Handle_logMessageReceived`. The getters
 * filter raw entries first and colour them last, because the filters look for the raw type prefix
 * that colouring removes.
 */
#include "ui/dev/ConsoleLogManager.h"

#include "base/Strings.h"
#include "platform/Device.h"

namespace pellow {
namespace {

// An entry reads "Warning#&Low memory |?".
constexpr std::string_view TypeEnd = "#&";
constexpr std::string_view EntryEnd = "|?";

struct EntryType {
    LogLevel level;
    std::string_view name;
    std::string_view shownAs;
};

// A new log level needs a row here, since `prefixOf` relies on finding one.
constexpr EntryType EntryTypes[] = {
    {LogLevel::Info, "Log", R"(<color="purple">-> <color="white">)"},
    {LogLevel::Warning, "Warning", R"(<color="purple">->  <color="yellow">)"},
    {LogLevel::Error, "Error", R"(<color="purple">-> <color="red">)"},
    {LogLevel::Exception, "Exception", R"(<color="purple">-> <color="orange">)"},
};

std::string prefixOf(LogLevel level) {
    return fmt::format("{}{}", std::ranges::find(EntryTypes, level, &EntryType::level)->name, TypeEnd);
}

// The text after the last end mark is an empty piece and is dropped. Each match gets its end mark
// back, because `GetFormatedText` turns that mark into the line break.
std::string formatMatching(std::string_view log, const std::function<bool(const std::string&)>& matches) {
    std::string selection;
    for (const std::string& entry : split(log, EntryEnd)) {
        if (!entry.empty() && matches(entry)) {
            selection.append(entry).append(EntryEnd);
        }
    }
    return ConsoleLogManager::GetFormatedText(selection);
}

}  // namespace

void ConsoleLogManager::onEnable() {
    currentFileName_ = platform::device().dataDir() / "ConsoleLogs.txt";
    previousFileName_ = platform::device().dataDir() / "PreviouseConsoleLogs.txt";
    // The game's log carries no stack traces.
    Log::instance().onMessage.connect(
        *this, [this](LogLevel type, const std::string& message) { Handle_logMessageReceived(message, "", type); });
    // The log is already connected, so a warning that the file cannot be opened still reaches the
    // log in memory.
    Init();
}

void ConsoleLogManager::onDisable() {
    // Disconnecting first makes sure that no entry arrives for a closed file.
    Log::instance().onMessage.disconnect(*this);
    fileStream_.close();
}

void ConsoleLogManager::Init() {
    // Takes the errors of both calls in place of exceptions, since on a first run there is neither
    // file to remove nor to rename.
    std::error_code missing;
    std::filesystem::remove(previousFileName_, missing);
    std::filesystem::rename(currentFileName_, previousFileName_, missing);
    fileStream_.open(currentFileName_, std::ios::binary);
    if (!fileStream_) {
        logWarning("ConsoleLogManager: cannot write {}", currentFileName_.string());
    }
}

void ConsoleLogManager::Handle_logMessageReceived(std::string_view condition, std::string_view stackTrace,
                                                  LogLevel type) {
    const bool failure = type == LogLevel::Error || type == LogLevel::Exception;
    const std::string entry = fmt::format("{}{} {}{}", prefixOf(type), condition, failure ? stackTrace : "", EntryEnd);
    // The last lines before a crash are the ones that matter.
    fileStream_ << entry << std::flush;
    logStringBuilder_ += entry;
}

std::string ConsoleLogManager::GetFormatedText(std::string_view inputString) {
    // "Warning#&Low memory |?" ends up as the yellow opening tags, "Low memory " and a line break.
    std::string text = replaceAll(inputString, EntryEnd, "\n");
    for (const EntryType& type : EntryTypes) {
        text = replaceAll(text, prefixOf(type.level), type.shownAs);
    }
    return text;
}

std::string ConsoleLogManager::GetFormatedText(LogLevel type) const {
    return formatMatching(logStringBuilder_,
                          [&](const std::string& entry) { return entry.starts_with(prefixOf(type)); });
}

std::string ConsoleLogManager::GetFormatedError(std::string_view logString) {
    return formatMatching(logString, [](const std::string& entry) {
        return entry.starts_with(prefixOf(LogLevel::Error)) || entry.starts_with(prefixOf(LogLevel::Exception));
    });
}

std::string ConsoleLogManager::GetFormatedSearch(std::string_view searchKey) const {
    // The search sees the raw entry with its type prefix, so "Warning" finds every warning
    // whatever its message says.
    return formatMatching(logStringBuilder_, [&](const std::string& entry) { return contains(entry, searchKey); });
}

std::string ConsoleLogManager::GetPreviouseLog() const {
    // A file that is absent or cannot be read counts as an empty log.
    return GetFormatedText(readFile(previousFileName_).value_or(""));
}

}  // namespace pellow
