/*
 * Creates a uniquely named folder with mkdtemp, which fills in the pattern in place, and deletes
 * the whole tree on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>

namespace pellow::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pellow-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot create " + pattern);
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace pellow::test
