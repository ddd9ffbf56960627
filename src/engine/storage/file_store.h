#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/service.h"
#include "engine/storage/prefs_format.h"

namespace engine {

/// Texts by key, in a file of their own. Unlike the stored settings, they are written only on request: what
/// is not flushed ends with the run. The host owns it.
class FileStore : public Service<FileStore> {
public:
    /// Loads `path` if it exists. A file that is damaged or cannot be read throws `std::runtime_error`, and
    /// is left as it is.
    explicit FileStore(std::filesystem::path file);

    static std::optional<std::string> Get(std::string_view key);
    static void Set(std::string key, std::string text);

    /// Writes the file. A failure throws, with the old file untouched.
    static void Flush();

private:
    std::filesystem::path path;
    PrefsValues values;
};

}  // namespace engine
