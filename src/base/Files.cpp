/*
 * Reads and replaces whole files, and checks the paths that lead to them. Reading gathers blocks
 * up to a limit and answers nothing on failure, whereas replaceFile throws. The plain reader and
 * the draft writer share openPlain, which turns links and special files away; safeJoin and
 * passesLink examine a path without opening it.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace pellow {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Opens a plain file and never a link, nor a pipe that would keep the game waiting. -1 on failure.
int openPlain(const Path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat status {};
    // Tests the opened descriptor rather than the path, so the answer holds for the very file that
    // is used, even if the path is replaced meanwhile.
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool writeFile(const Path& path, std::string_view bytes, Durability durability) {
    // A new file, so that a link planted under the draft's name leads nowhere.
    std::remove(path.c_str());
    const int descriptor = openPlain(path, O_WRONLY | O_CREAT | O_EXCL);
    const File file(descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr);
    if (descriptor >= 0 && !file) {
        ::close(descriptor);
    }
    // fwrite answers 0 for an item of size 0, so empty content skips it. The flush must precede
    // fsync, which covers only what has left the stream's own buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && (durability == Durability::Process || fsync(fileno(file.get())) == 0);
}

}  // namespace

std::optional<std::string> readFile(const Path& path, std::size_t maxBytes) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        // The size never exceeds the limit, so this subtraction cannot wrap, whereas adding
        // `count` could when the limit is AnySize.
        if (count > maxBytes - bytes.size()) {
            return std::nullopt;
        }
        bytes.append(block, count);
    }
    // fread gives 0 at the end and on an error alike; only ferror tells them apart.
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(bytes));
}

bool isLargerThan(const Path& path, std::size_t maxBytes) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    // On failure file_size answers the greatest number, which would otherwise pass as too large.
    return !missing && size > maxBytes;
}

std::optional<std::string> readPlainFile(const Path& path, std::size_t maxBytes) {
    const int descriptor = openPlain(path, O_RDONLY);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char block[1 << 16];
    ssize_t count = 0;
    // A read interrupted by a signal is tried again; its -1 counts as 0 bytes below.
    while ((count = ::read(descriptor, block, sizeof block)) > 0 || (count < 0 && errno == EINTR)) {
        const auto read = static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        if (read > maxBytes - bytes.size()) {
            ::close(descriptor);
            return std::nullopt;
        }
        bytes.append(block, read);
    }
    ::close(descriptor);
    return count < 0 ? std::nullopt : std::optional(std::move(bytes));
}

bool passesLink(const Path& folder, const Path& inside) {
    Path at = folder;
    // For "/a" and "/a/b/c" this tests "/a/b" and then "/a/b/c", but not "/a" itself.
    for (const Path& part : inside.lexically_relative(folder)) {
        at /= part;
        std::error_code missing;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(at, missing))) {
            return true;
        }
    }
    return false;
}

void replaceFile(const Path& path, std::string_view bytes, Durability durability) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // The draft lies beside the target, so the rename stays within one folder; the process number
    // keeps the drafts of different processes apart.
    const Path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    if (!writeFile(draft, bytes, durability) || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, because remove may change errno.
        const int error = errno;
        std::remove(draft.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
    }
}

std::optional<Path> safeJoin(const Path& folder, std::string_view name) {
    const Path relative(name);
    if (name.empty() || name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos ||
        relative.has_root_path()) {
        return std::nullopt;
    }
    // Must come before normalising, which would turn "a/../b" into "b" and hide the "..".
    for (const Path& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    const Path normal = relative.lexically_normal();
    return normal == "." ? std::nullopt : std::optional(folder / normal);
}

Path packageDir() {
    // A program at "/usr/bin/game" gives "/usr/share/pellow".
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/pellow";
}

}  // namespace pellow
