/*
 * Writes the entries through libzip, marking links by their Unix mode.
 */
#include "support/ZipFile.h"

#include <zip.h>

namespace pellow::test {

void writeZip(const Path& file, const std::vector<ZipEntry>& entries) {
    constexpr zip_uint32_t LinkMode = 0120777;
    std::filesystem::create_directories(file.parent_path());
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // The source refers to the entry's own bytes, which libzip reads in zip_close, so the
        // entries must live until then.
        zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, 0);
        // The Unix mode sits in the upper 16 bits of the attributes.
        if (entry.isLink) {
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, LinkMode << 16);
        }
    }
    zip_close(zip);
}

}  // namespace pellow::test
