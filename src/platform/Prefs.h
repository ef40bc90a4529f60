#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/DateTime.h"
#include "base/Files.h"
#include "platform/Platform.h"

namespace pellow::platform {

/// The stored settings: small values of the game's own, kept under case-sensitive keys in one flat JSON object.
///
/// A key holds an integer or a text; reading it as the other kind gives the fallback. Changes reach the file by the end
/// of the frame, without a call to `save`.
class Prefs {
public:
    /// Far above what the game stores: its longest values are configuration texts of a few kilobytes, which arrive
    /// bounded to a megabyte. A longer value is not stored, and a file that holds one is taken for damaged, as is a
    /// file of more than `MaxFileBytes` or `MaxValues`.
    static constexpr std::size_t MaxValueBytes = 1 << 20;
    static constexpr std::size_t MaxFileBytes = 8 << 20;
    static constexpr std::size_t MaxValues = 20'000;

    /// A damaged file is set aside and logged, and the settings start empty.
    explicit Prefs(Path file);
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    ~Prefs();

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    /// Adds to the stored integer, a missing one counting as 0, and gives the sum.
    int addInt(std::string_view key, int amount = 1);

    std::string getString(std::string_view key, std::string_view fallback = "") const;
    /// A value longer than `MaxValueBytes` is logged and deletes the key.
    void setString(std::string_view key, std::string_view value);

    /// Dates are stored as their date number in decimal text. Nothing when the key is missing or holds no date.
    std::optional<DateTime> getDate(std::string_view key) const;
    void setDate(std::string_view key, DateTime value);

    bool hasKey(std::string_view key) const;
    std::vector<std::string> keys() const;
    void deleteKey(std::string_view key);
    void deleteAll();
    /// Deletes every key but these, which keep their values whatever their kind.
    void deleteAllExcept(const std::vector<std::string_view>& kept);

    /// Writes the changes now. A failure is logged, and the next save tries again.
    void save();
    bool lastSaveFailed() const { return failing_; }

private:
    using Value = std::variant<int, std::string>;

    void load();
    void set(std::string_view key, Value value);

    Path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool failing_ = false;
};

}  // namespace pellow::platform

namespace pellow {

inline platform::Prefs& prefs() {
    return platform::Platform::instance().prefs();
}

}  // namespace pellow
