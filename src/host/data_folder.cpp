#include "host/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/database.h"
#include "engine/storage/file.h"
#include "host/environment.h"

namespace host {
namespace {

/// Names the folder as it was given too, when the system reads it as another.
[[noreturn]] void Refuse(const std::filesystem::path& given, const std::filesystem::path& folder,
                         std::string_view reason) {
    const std::string name = given.empty() || given == folder
                                 ? folder.string()
                                 : fmt::format("{} ({})", given.string(), folder.string());
    throw std::runtime_error(
        fmt::format("cannot use the data folder {}: {}; choose another with --data-dir", name, reason));
}

std::filesystem::path Choose(const std::filesystem::path& given) {
    const std::filesystem::path folder = given.empty() ? Environment::DataPath() : given;
    if (folder.empty())
        throw std::runtime_error(
            "there is no home folder to keep the game's data in; give one with --data-dir");
    // Plain, so that a name checked against the folder is not refused for a "./" or a ".." in the folder; and
    // as the system reads it, where a ".." after a link leaves the link's target, not the link.
    std::error_code error;
    std::filesystem::path plain = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), error);
    if (error)
        Refuse({}, folder, error.message());
    return plain.has_filename() || plain == plain.root_path() ? plain : plain.parent_path();
}

}  // namespace

DataFolder::PrivateFiles::PrivateFiles() : kept(umask(S_IRWXG | S_IRWXO)) {}

DataFolder::PrivateFiles::~PrivateFiles() {
    umask(kept);
}

DataFolder::DataFolder(const std::filesystem::path& folder) : path(Choose(folder)) {
    // Told before anything is made. The save file's draft has the longest name of the databases in it.
    constexpr std::string_view kLongestDatabase = "/save.db.new";
    const size_t room = engine::Database::LongestPath() - kLongestDatabase.size();
    if (path.string().size() > room)
        Refuse(folder, path,
               fmt::format("its name is too long: the game's files need one of {} characters at most", room));

    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        Refuse(folder, path, error.message());
    if (access(path.c_str(), R_OK | W_OK | X_OK) != 0)
        Refuse(folder, path, std::strerror(errno));

    // Those that an earlier version made before it kept them private, too.
    for (const std::filesystem::path& file :
         {SaveFile(), PrefsFile(), ObjectsFile(), ServerFile(), StoreFile()}) {
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) {
            std::filesystem::permissions(
                file, std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                std::filesystem::perm_options::remove, error);
        }
    }

    // The system drops the lock with the process, so a crash never leaves a stale one.
    const std::filesystem::path lockFile = path / "lock";
    if (const std::optional<std::string> what = engine::WhatIsNoFile(lockFile, engine::Links::Refused))
        throw std::runtime_error(engine::CannotUse(lockFile, *what));
    lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0) {
        const int reason = errno;
        // One that is there, another user's or read-only, is the lock's fault, not the folder's: the save
        // beside it is the player's still.
        if (struct stat status{}; lstat(lockFile.c_str(), &status) == 0) {
            throw std::runtime_error(fmt::format(
                "cannot use {}: {}; it only marks the folder as in use, so move it away, or make it your own "
                "and writable, then start again",
                lockFile.string(), std::strerror(reason)));
        }
        Refuse(folder, path, std::strerror(reason));
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(lock);
        Refuse(folder, path,
               reason == EWOULDBLOCK ? "the game is already running on it" : std::strerror(reason));
    }
}

DataFolder::~DataFolder() {
    close(lock);
}

}  // namespace host
