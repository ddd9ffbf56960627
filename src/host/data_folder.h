#pragma once

#include <sys/types.h>

#include <filesystem>

namespace host {

/// The folder of the player's files, which this game has to itself for as long as the object lives. They
/// hold the device id that the game server knows the player by, and receipts, so whatever the process creates
/// meanwhile, in the folder or elsewhere, is the player's alone: folders 0700, files 0600.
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
    /// Keeps the group and others out of what the process creates, and then lets them back.
    struct PrivateFiles {
        PrivateFiles();
        ~PrivateFiles();
        PrivateFiles(const PrivateFiles&) = delete;
        PrivateFiles& operator=(const PrivateFiles&) = delete;

        mode_t kept;
    };

    PrivateFiles privateFiles;
    std::filesystem::path path;
    int lock = -1;
};

}  // namespace host
