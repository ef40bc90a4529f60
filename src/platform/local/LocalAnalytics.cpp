/*
 * Records what the game reports about its use, its crashes and its installs as lines of JSON in
 * journals. Journal does the file work: it stamps each record, moves a full file aside, and reads
 * or removes lines. The services turn their calls into a kind and some details and hand them to
 * their own journal. Attribution also raises events, whose content comes from the settings and the
 * state of the network.
 */
#include "platform/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include "base/Strings.h"
#include "platform/local/LocalContext.h"

namespace pellow::platform {

namespace {

Json objectOf(const TextParameters& values) {
    // Starting from an object makes an empty map come out as {} and not as null.
    Json object = Json::object();
    for (const auto& [name, value] : values) {
        object[name] = value;
    }
    return object;
}

}  // namespace

Journal::Journal(const LocalContext& context, std::string_view name)
    : file_(context.servicesDir / (std::string(name) + ".jsonl")) {}

void Journal::append(std::string_view kind, const Json& details) const {
    // The user id is read at each write, so lines written before it was set or changed keep the
    // earlier one.
    Json record = {{"time", DateTime::utcNow().format("yyyy-MM-dd'T'HH:mm:ss'Z'")}, {"user", userId}, {"kind", kind}};
    record.update(details);
    std::error_code error;
    // A missing file sets the error and yields the largest possible size, so the error has to be
    // checked too. The size is taken before writing, so the last line may reach past MaxBytes.
    // Renaming replaces an earlier ".old", which leaves at most two files.
    if (std::filesystem::file_size(file_, error) >= MaxBytes && !error) {
        std::filesystem::rename(file_, file_.string() + ".old", error);
    }
    // The folder may be shared, so a link planted in place of the journal is not followed. One write for the whole
    // line, so that the lines of games that share the file do not mix.
    const int file = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file >= 0) {
        const std::string line = jsonText(record) + "\n";
        [[maybe_unused]] const ssize_t written = ::write(file, line.data(), line.size());
        ::close(file);
    }
}

std::vector<std::string> Journal::lines() const {
    // A file that cannot be read counts as one without lines. The empty piece after the last
    // newline is dropped below.
    auto lines = split(readFile(file_).value_or(""), "\n");
    std::erase(lines, "");
    return lines;
}

void Journal::forget(const std::vector<std::string>& texts) const {
    for (const Path& file : {file_, Path(file_.string() + ".old")}) {
        std::error_code error;
        // A link is passed over, neither read nor replaced.
        const bool linked = std::filesystem::is_symlink(std::filesystem::symlink_status(file, error));
        const std::optional<std::string> content = linked ? std::nullopt : readFile(file);
        if (!content) {
            continue;
        }
        std::string kept;
        for (const std::string& line : split(*content, "\n")) {
            // An empty text would be found in every line and wipe the journal, so it is skipped.
            // Texts are sought in the raw JSON line, whichever member holds them.
            const bool names = std::ranges::any_of(
                texts, [&line](const std::string& text) { return !text.empty() && contains(line, text); });
            if (!line.empty() && !names) {
                kept.append(line).append("\n");
            }
        }
        // Equal sizes mean that no line was dropped, and the file is then left untouched.
        if (kept.size() != content->size()) {
            replaceFile(file, kept);
        }
    }
}

void LocalAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    journal_.append("property", {{"name", name}, {"value", value}});
}

void LocalAnalytics::logEvent(const std::string& name, const EventParameters& parameters) {
    Json values = Json::object();
    for (const auto& [key, value] : parameters) {
        // The value keeps the type it holds, so a number is written as a number and not as text.
        values[key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    }
    journal_.append("event", {{"name", name}, {"values", values}});
}

void LocalAnalytics::logEngineEvent(const std::string& name) {
    journal_.append("engineEvent", {{"name", name}});
}

void LocalCrashReports::setCustomKey(const std::string& key, const std::string& value) {
    journal_.append("key", {{"name", key}, {"value", value}});
}

void LocalCrashReports::log(const std::string& line) {
    journal_.append("line", {{"text", line}});
}

void LocalCrashReports::logException(const std::string& description) {
    journal_.append("exception", {{"text", description}});
}

void LocalAttribution::initialize(const std::string&, const std::string& appId) {
    // Only the application id is kept, for the record that start writes; the first argument is not
    // used.
    appId_ = appId;
}

void LocalAttribution::start() {
    // Holds the id and debug flag as they are now, so both must be set before this call.
    journal_.append("start", {{"appId", appId_}, {"debug", debug_}});
    const std::string error = context_.networkError();
    const std::string& openData = context_.settings.text("attribution.openData");
    if (error.empty()) {
        context_.raise(onConversionData, context_.settings.text("attribution.data"));
    } else {
        context_.raise(onConversionDataFail, error);
    }
    // The link is reported only when the setting has one. Offline, it fails with the same error as
    // the conversion data.
    if (!openData.empty()) {
        context_.raise(error.empty() ? onAppOpenAttribution : onAppOpenAttributionFailure,
                       error.empty() ? openData : error);
    }
}

std::string LocalAttribution::installationId() {
    // Made at the first request and kept in the device state, so later calls return the same id.
    return context_.persistentId("attribution.id");
}

// The token lets its holder send messages to the device, so only its arrival is recorded.
void LocalAttribution::setUninstallToken(const std::string&) {
    journal_.append("uninstallToken", Json::object());
}

void LocalAttribution::sendEvent(const std::string& name, const TextParameters& values) {
    journal_.append("event", {{"name", name}, {"values", objectOf(values)}});
}

void LocalAttribution::logAdRevenue(const AdRevenue& revenue) {
    // The extra values get an object of their own, so that their names cannot replace members such
    // as "amount".
    journal_.append("adRevenue", {{"network", revenue.monetizationNetwork},
                                  {"mediation", revenue.mediationNetwork},
                                  {"currency", revenue.currency},
                                  {"amount", revenue.amount},
                                  {"values", objectOf(revenue.extra)}});
}

void LocalAttribution::log(const std::string& source, const std::string& text) {
    journal_.append("log", {{"name", source}, {"text", text}});
}

}  // namespace pellow::platform
