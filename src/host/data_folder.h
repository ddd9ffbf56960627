#pragma once

#include <filesystem>

namespace host {

/// The folder of the player's files, which this game has to itself for as long as the object lives.
class DataFolder {
public:
    /// Creates and locks `folder`; an empty path means `$XDG_DATA_HOME/plinkett`. Throws `std::runtime_error`
    /// when the folder cannot be written or another game is using it.
    explicit DataFolder(const std::filesystem::path& folder = {});
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path SaveFile() const { return path / "save.db"; }
    std::filesystem::path PrefsFile() const { return path / "prefs.json"; }
    std::filesystem::path ObjectsFile() const { return path / "objects.json"; }
    std::filesystem::path ServerFile() const { return path / "server.db"; }
    std::filesystem::path StoreFile() const { return path / "store.txt"; }

private:
    std::filesystem::path path;
    int lock = -1;
};

}  // namespace host
