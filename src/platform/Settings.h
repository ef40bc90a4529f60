#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Files.h"
#include "platform/Platform.h"

namespace pellow::platform {

/// A settings file is malformed, a key is unknown, or a value does not suit its key. The message never holds a value.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What whoever installs or runs the game may choose: addresses, ids, keys, device facts and switches.
///
/// The packaged defaults (content/config/settings.json) name every key and fix its kind. Some values are secrets, so
/// never log one. Every operation throws SettingsError for a key that the defaults lack.
class Settings {
public:
    explicit Settings(const Path& defaultsFile);

    /// Lays a file's values over the present ones. A missing file changes nothing.
    void overlay(const Path& file);
    /// Takes the value as it is typed on a command line: "true", "0.5", "first,second".
    void set(std::string_view key, std::string_view value);
    /// Takes "key=value".
    void assign(std::string_view assignment);

    const std::string& text(std::string_view key) const;
    bool flag(std::string_view key) const;
    double number(std::string_view key) const;
    int integer(std::string_view key) const;
    const std::vector<std::string>& list(std::string_view key) const;
    /// Counts the changes since the settings were read, so that what is looked at every frame can be looked up again
    /// only when they change.
    std::uint64_t changes() const { return changes_; }

    using Value = std::variant<bool, double, std::string, std::vector<std::string>>;

private:
    template <class T>
    const T& get(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
    std::uint64_t changes_ = 0;
};

}  // namespace pellow::platform

namespace pellow {

inline std::string setting(std::string_view key) {
    return platform::Platform::instance().settings().text(key);
}

inline bool settingFlag(std::string_view key) {
    return platform::Platform::instance().settings().flag(key);
}

inline int settingInt(std::string_view key) {
    return platform::Platform::instance().settings().integer(key);
}

inline std::vector<std::string> settingList(std::string_view key) {
    return platform::Platform::instance().settings().list(key);
}

}  // namespace pellow
