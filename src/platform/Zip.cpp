/*
 * Unpacks a zip archive into a folder, keeping the files only if every entry succeeds.
 * `extractZip` builds one `Extraction`, whose constructor opens the archive and whose `run` takes
 * the entries by index, checking where an entry would land before anything is created for it.
 * Files are recorded just before they are written, and the destructor deletes whatever is still on
 * that record, so a throw during the run undoes them; a full run empties the record first. The
 * byte count is shared by all entries, so its limit holds for the archive as a whole.
 */
#include "platform/Zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <fstream>
#include <memory>
#include <vector>

#include "base/Library.h"
#include "base/Strings.h"

namespace pellow::platform {

namespace {

namespace fs = std::filesystem;

/// libzip's functions. The library, and the compression libraries behind it, are opened when an archive is first
/// unpacked, not before the game starts.
struct ZipLibrary {
    decltype(&zip_open) open = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_get_num_entries) getNumEntries = nullptr;
    decltype(&zip_get_name) getName = nullptr;
    decltype(&zip_file_get_external_attributes) fileGetExternalAttributes = nullptr;
    decltype(&zip_fopen_index) openIndex = nullptr;
    decltype(&zip_fread) readFile = nullptr;
    decltype(&zip_fclose) closeFile = nullptr;
    decltype(&zip_strerror) archiveError = nullptr;
    decltype(&zip_file_strerror) fileError = nullptr;
    /// Why the library or one of its functions is missing; empty when all are there.
    std::string error;

    /// It stays loaded.
    ZipLibrary() {
        // Each name is paired with the field that receives its address. A further function needs
        // both a field and a row here, or its pointer stays null.
        error = openLibrary("libzip.so.4", {{"zip_open", open},
                                            {"zip_discard", discard},
                                            {"zip_get_num_entries", getNumEntries},
                                            {"zip_get_name", getName},
                                            {"zip_file_get_external_attributes", fileGetExternalAttributes},
                                            {"zip_fopen_index", openIndex},
                                            {"zip_fread", readFile},
                                            {"zip_fclose", closeFile},
                                            {"zip_strerror", archiveError},
                                            {"zip_file_strerror", fileError}});
    }
};

/// One run over an archive. Unless it finishes, it takes back the files it has written.
class Extraction {
public:
    // `zip_` is opened through `library_`, so `library_` must stay declared before it. The archive
    // is opened read-only and closed with `zip_discard`, which writes nothing back.
    Extraction(const Path& archive, Path folder, ZipLimits limits)
        : library_(usableLibraryTable<ZipLibrary>("No archive can be unpacked without the zip library: ")),
          zip_(library_.open(archive.c_str(), ZIP_RDONLY, nullptr), library_.discard),
          folder_(std::move(folder)),
          limits_(limits) {
        if (!zip_) {
            throw std::runtime_error(fmt::format("{} is not a readable zip archive", archive.filename().string()));
        }
    }

    ~Extraction() {
        for (const Path& file : written_) {
            std::error_code ignored;
            // The overload with an error code does not throw. This may run while another exception
            // unwinds, and a second one would end the program.
            fs::remove(file, ignored);
        }
    }

    void run() {
        const zip_int64_t count = library_.getNumEntries(zip_.get(), 0);
        if (count > limits_.maxEntries) {
            throw std::runtime_error("The archive has too many entries");
        }
        fs::create_directories(folder_);
        for (zip_int64_t index = 0; index < count; ++index) {
            extractEntry(index);
        }
        // From here on the files stay, because the destructor finds nothing to remove.
        written_.clear();
    }

private:
    void extractEntry(zip_uint64_t index) {
        const char* storedName = library_.getName(zip_.get(), index, 0);
        // Backslashes become separators before any check, so that `..\x` is judged as `../x`.
        const std::string name = replaceAll(storedName ? storedName : "", "\\", "/");
        if (name == "./") {
            return;
        }
        const bool isFolder = name.ends_with('/');
        const auto target = safeJoin(folder_, isFolder ? name.substr(0, name.size() - 1) : name);
        // `staysInside` follows links that are already on the disk, such as a folder `a` pointing
        // elsewhere when the entry is `a/b`. It must run before the folders are made, or they
        // could appear outside the target.
        if (!target || isLink(index) || !staysInside(folder_, *target)) {
            throw std::runtime_error(fmt::format("The entry \"{}\" would leave the target folder", name));
        }
        fs::create_directories(isFolder ? *target : target->parent_path());
        if (isFolder) {
            return;
        }
        // `symlink_status` looks at a link itself, so even a link to nothing counts as existing. A
        // name that comes twice in the archive fails here too, at its second entry.
        if (fs::exists(fs::symlink_status(*target))) {
            throw std::runtime_error(fmt::format("The file \"{}\" already exists", name));
        }
        // Recorded before the copy, so that a half-written file is removed as well, but after the
        // check above, so that a file that was there before is never deleted.
        written_.push_back(*target);
        copy(index, *target);
    }

    // Archives made on Unix keep the file mode in the upper 16 bits. Mode 0120777 masks to
    // 0120000, a link; 0100644 masks to 0100000, a plain file.
    bool isLink(zip_uint64_t index) const {
        constexpr zip_uint32_t TypeMask = 0170000;
        constexpr zip_uint32_t LinkType = 0120000;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        library_.fileGetExternalAttributes(zip_.get(), index, 0, &system, &attributes);
        return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & TypeMask) == LinkType;
    }

    /// Counts the bytes as they come, because the sizes that an archive declares may be false.
    void copy(zip_uint64_t index, const Path& target) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(library_.openIndex(zip_.get(), index, 0),
                                                                       library_.closeFile);
        if (!entry) {
            throw std::runtime_error(library_.archiveError(zip_.get()));
        }
        std::ofstream output(target, std::ios::binary);
        std::array<char, 16384> buffer;
        while (const zip_int64_t length = library_.readFile(entry.get(), buffer.data(), buffer.size())) {
            if (length < 0) {
                throw std::runtime_error(library_.fileError(entry.get()));
            }
            bytes_ += length;
            // Checked before the write, so no more than `maxBytes` bytes are written to the disk
            // in one run.
            if (bytes_ > limits_.maxBytes) {
                throw std::runtime_error("The archive unpacks to too many bytes");
            }
            output.write(buffer.data(), length);
        }
        // A stream keeps its failed state, so this one test also catches a file that could not be
        // opened and any earlier write that failed.
        if (!output.flush()) {
            throw std::runtime_error(fmt::format("{} could not be written", target.string()));
        }
    }

    const ZipLibrary& library_;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip_;
    Path folder_;
    ZipLimits limits_;
    std::uint64_t bytes_ = 0;
    std::vector<Path> written_;
};

}  // namespace

// `fs::relative` resolves links in both paths first. For the folder `/a/b`, the path `/a/c` gives
// `../c` and is outside, while the folder itself gives `.` and is inside.
bool staysInside(const Path& folder, const Path& path) {
    std::error_code error;
    const Path relative = fs::relative(path, folder, error);
    return !error && !relative.empty() && *relative.begin() != "..";
}

void extractZip(const Path& archive, const Path& folder, ZipLimits limits) {
    Extraction(archive, folder, limits).run();
}

}  // namespace pellow::platform
