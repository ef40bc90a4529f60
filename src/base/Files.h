#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pellow {

using Path = std::filesystem::path;

/// No limit on what is read.
constexpr std::size_t AnySize = std::numeric_limits<std::size_t>::max();

/// The whole file; nothing when it is missing, cannot be read or holds more than `maxBytes`, of which no more are read.
std::optional<std::string> readFile(const Path& path, std::size_t maxBytes = AnySize);
/// Whether the file is there and holds more than `maxBytes`: why readFile with that limit gave nothing.
bool isLargerThan(const Path& path, std::size_t maxBytes);

// For folders that others can write to, where a link may have been planted to lead the game to another file.

/// As readFile, but nothing when the path is a link or not a plain file.
std::optional<std::string> readPlainFile(const Path& path, std::size_t maxBytes = AnySize);
/// Whether `inside`, or a folder on the way to it from `folder`, is a link. `inside` lies within `folder`.
bool passesLink(const Path& folder, const Path& inside);

enum class Durability {
    Process,  ///< Survives the process being killed. Quick enough for a frame.
    Power,    ///< Waits for the disk as well.
};

/// Replaces a file by renaming a finished copy over it, so that it is never seen half written. Creates missing
/// folders. Throws std::runtime_error on failure and leaves the old file as it was.
void replaceFile(const Path& path, std::string_view bytes, Durability durability = Durability::Process);

/// Joins a name that came from outside onto a folder. The name may hold "/"; one that is empty, absolute, has a ".."
/// part or names the folder itself gives nothing.
std::optional<Path> safeJoin(const Path& folder, std::string_view name);

/// The packaged data that was installed with the running program.
Path packageDir();

}  // namespace pellow
