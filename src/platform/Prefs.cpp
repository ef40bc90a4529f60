/*
 * Keeps settings in a sorted map that is filled from a JSON file at construction and written back
 * by save. Setters and deletions change the map and raise changed_, without which save does
 * nothing. The destructor saves a last time. A failed write leaves changed_ raised, so the changes
 * stay pending.
 */
#include "platform/Prefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "base/Json.h"
#include "base/Log.h"

namespace pellow::platform {

namespace {

/// Renames the file to a name that no earlier damaged file has.
Path setAside(const Path& file) {
    Path target = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(target); ++number) {
        target = fmt::format("{}.damaged{}", file.string(), number);
    }
    std::filesystem::rename(file, target);
    return target;
}

/// Enough of a key to tell which it is, however long it may be.
std::string_view shortened(std::string_view key) {
    constexpr std::size_t Shown = 60;
    return key.substr(0, Shown);
}

}  // namespace

Prefs::Prefs(Path file) : file_(std::move(file)) {
    if (!std::filesystem::exists(file_)) {
        return;
    }
    try {
        load();
    } catch (const JsonError& error) {
        // load may have stored some entries before it met the bad one. Moving the file away keeps
        // the next save from overwriting it.
        values_.clear();
        logError("Prefs: the stored settings are damaged and were moved to {}: {}", setAside(file_).string(),
                 error.what());
    }
}

Prefs::~Prefs() {
    save();
}

// Writes to values_ directly instead of through set, so that loading does not count as a change.
void Prefs::load() {
    const auto text = readFile(file_, MaxFileBytes);
    if (!text && isLargerThan(file_, MaxFileBytes)) {
        throw JsonError(fmt::format("the file holds more than {} bytes", MaxFileBytes));
    }
    const Json json = parseJson(text.value_or(""), {.bytes = MaxFileBytes, .values = MaxValues + 1});
    if (!json.is_object()) {
        throw JsonError("not a JSON object");
    }
    for (const auto& [key, value] : json.items()) {
        if (key.size() > MaxValueBytes ||
            (value.is_string() && value.get_ref<const std::string&>().size() > MaxValueBytes)) {
            throw JsonError(fmt::format("\"{}\" holds more than {} bytes", shortened(key), MaxValueBytes));
        }
        if (value.is_string()) {
            // The comparison rejects integers that do not fit an int: 3000000000 would turn into
            // -1294967296, which differs from its double. A number written as 5.0 is no JSON
            // integer and is rejected too.
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            values_[key] = value.get<int>();
        } else {
            throw JsonError(fmt::format("\"{}\" is neither an integer nor a text", shortened(key)));
        }
    }
}

void Prefs::save() {
    if (!changed_) {
        return;
    }
    std::vector<std::pair<std::string, Json>> members;
    members.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        members.emplace_back(key, std::visit([](const auto& plain) { return Json(plain); }, value));
    }
    const Json json = jsonObject(std::move(members));
    try {
        replaceFile(file_, jsonText(json, 2) + "\n");
        // Reached only when replaceFile did not throw. Clearing failing_ lets a later failure be
        // logged again.
        changed_ = false;
        failing_ = false;
    } catch (const std::exception& error) {
        // Every frame tries again, so say it once.
        if (!std::exchange(failing_, true)) {
            logError("Prefs: the stored settings could not be saved: {}", error.what());
        }
    }
}

// Storing an equal value causes no write. The comparison includes the kind, so the integer 5 and
// the text "5" differ, and the new value replaces the old one whatever its kind.
void Prefs::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end() || found->second != value) {
        values_.insert_or_assign(std::string(key), std::move(value));
        changed_ = true;
    }
}

int Prefs::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

void Prefs::setInt(std::string_view key, int value) {
    set(key, value);
}

int Prefs::addInt(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, where it cannot overflow, and then held at the int limits:
    // 2147483647 plus 1 stays 2147483647. A key that holds a text counts as 0 and becomes an
    // integer.
    const auto sum = std::clamp<std::int64_t>(std::int64_t{getInt(key)} + amount, Limits::min(), Limits::max());
    setInt(key, static_cast<int>(sum));
    return static_cast<int>(sum);
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    if (value.size() > MaxValueBytes) {
        // Stored, it would make the whole file unreadable at the next start.
        logError("Prefs: \"{}\" is not stored, being longer than {} bytes", shortened(key), MaxValueBytes);
        // Without this the key would keep its former value, and readers would take it for the
        // current one.
        deleteKey(key);
        return;
    }
    set(key, std::string(value));
}

std::optional<DateTime> Prefs::getDate(std::string_view key) const {
    // A missing key or one that holds an integer arrives here as empty text.
    return DateTime::fromBinaryText(getString(key));
}

void Prefs::setDate(std::string_view key, DateTime value) {
    setString(key, std::to_string(value.toBinary()));
}

bool Prefs::hasKey(std::string_view key) const {
    return values_.contains(key);
}

// The keys come in sorted order and as copies, so a caller can delete settings while going through
// them.
std::vector<std::string> Prefs::keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : values_) {
        keys.push_back(entry.first);
    }
    return keys;
}

void Prefs::deleteKey(std::string_view key) {
    // The |= keeps an earlier unsaved change pending when this key was not there; a plain
    // assignment would lose it.
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Prefs::deleteAll() {
    deleteAllExcept({});
}

void Prefs::deleteAllExcept(const std::vector<std::string_view>& kept) {
    // Keys are compared whole and with their case. An empty list keeps nothing, which is how
    // deleteAll works.
    const auto goes = [&](const auto& entry) { return std::ranges::find(kept, entry.first) == kept.end(); };
    changed_ |= std::erase_if(values_, goes) > 0;
}

}  // namespace pellow::platform
