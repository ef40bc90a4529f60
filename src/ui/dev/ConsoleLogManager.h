#pragma once

#include <fstream>
#include <string>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/scene/Singleton.h"

namespace pellow {

/// Keeps this run's log in memory and in a file, and the file of the run before. The `GetFormated` family answers a
/// line for each entry, in the colour of its type; a selection that matches nothing is empty.
class ConsoleLogManager : public Singleton<ConsoleLogManager> {
public:
    static constexpr auto Name = "ConsoleLogManager";

    const Path& CurrentFileName() const { return currentFileName_; }
    const Path& PreviousFileName() const { return previousFileName_; }

    void Handle_logMessageReceived(std::string_view condition, std::string_view stackTrace, LogLevel type);

    std::string GetFormatedText() const { return GetFormatedText(logStringBuilder_); }
    static std::string GetFormatedText(std::string_view inputString);
    std::string GetFormatedText(LogLevel type) const;
    /// The errors and the exceptions.
    std::string GetFormatedError() const { return GetFormatedError(logStringBuilder_); }
    static std::string GetFormatedError(std::string_view logString);
    /// Case counts.
    std::string GetFormatedSearch(std::string_view searchKey) const;

    // The bodies of the two mails.
    std::string GetCurrentLog() const { return GetFormatedError(); }
    std::string GetPreviouseLog() const;

private:
    void onEnable() override;
    void onDisable() override;
    /// Makes the current file the previous one, and starts a new one.
    void Init();

    Path currentFileName_;
    Path previousFileName_;
    std::ofstream fileStream_;
    std::string logStringBuilder_;
};

}  // namespace pellow
