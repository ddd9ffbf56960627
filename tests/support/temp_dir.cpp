/*
 * Creates a uniquely named folder and deletes it again on destruction.
 */
#include "support/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace support {

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "plinkett-test-XXXXXX";
    // Replaces the Xs in `name` itself, which then holds the real path.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    path = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace support
