#include "base/Files.h"

#include <fmt/format.h>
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

bool writeFile(const Path& path, std::string_view bytes, Durability durability) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && (durability == Durability::Process || fsync(fileno(file.get())) == 0);
}

}  // namespace

std::optional<std::string> readFile(const Path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(bytes));
}

void replaceFile(const Path& path, std::string_view bytes, Durability durability) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    const Path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    if (!writeFile(draft, bytes, durability) || std::rename(draft.c_str(), path.c_str()) != 0) {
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
    for (const Path& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    const Path normal = relative.lexically_normal();
    return normal == "." ? std::nullopt : std::optional(folder / normal);
}

Path packageDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/pellow";
}

}  // namespace pellow
