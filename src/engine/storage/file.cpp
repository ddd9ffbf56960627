#include "engine/storage/file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {
namespace {

[[noreturn]] void Fail(int reason, std::string_view verb, const std::filesystem::path& path) {
    throw std::system_error(reason, std::generic_category(),
                            fmt::format("cannot {} {}", verb, path.string()));
}

/// Closes its descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor() {
        if (descriptor >= 0)
            close(descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor; }

private:
    int descriptor;
};

// Far above any file of the game's, the largest of which is some megabytes of sound, and far below what would
// use up the memory.
constexpr size_t kLargestFile = size_t{256} << 20;

/// What a player is told stands at a file's name, when it is not a file.
std::string_view Kind(const struct stat& status) {
    return S_ISDIR(status.st_mode)    ? "a folder"
           : S_ISFIFO(status.st_mode) ? "a named pipe"
           : S_ISSOCK(status.st_mode) ? "a socket"
                                      : "a device";
}

/// Whether a file that the player names may be read from what stands at its name.
enum class Kinds { FilesOnly, PipesAndDevicesToo };

/// Opens a file to read, or gives -1 when there is nothing of that name, not even a link.
int OpenToRead(const std::filesystem::path& path, int flags, Kinds kinds) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (file >= 0)
        return file;
    const int reason = errno;
    struct stat status {};
    if (reason == ENOENT && lstat(path.c_str(), &status) != 0 && errno == ENOENT)
        return -1;
    // A pipe or a device that may be read but would not open, such as a terminal where there is none, is
    // told why: that it is one would be no reason.
    const bool pipeOrDevice =
        stat(path.c_str(), &status) == 0 &&
        (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode));
    // A link to nothing, or round in a loop, is told, not written over as if it were absent.
    if (const std::optional<std::string> what = WhatIsNoFile(path);
        what && !(pipeOrDevice && kinds == Kinds::PipesAndDevicesToo))
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), *what));
    Fail(reason, "read", path);
}

std::string ReadToEnd(int file, const std::filesystem::path& path) {
    std::string contents;
    std::array<char, 1 << 16> block;
    for (;;) {
        const ssize_t count = read(file, block.data(), block.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            Fail(errno, "read", path);
        if (count == 0)
            return contents;
        // Counted as it is read, for a file that grows meanwhile too.
        if (contents.size() + static_cast<size_t>(count) > kLargestFile) {
            throw std::runtime_error(
                fmt::format("cannot read {}: it is over {} MiB, larger than any of the game's", path.string(),
                            kLargestFile >> 20));
        }
        contents.append(block.data(), static_cast<size_t>(count));
    }
}

bool WriteToDisk(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t count = write(file, contents.data(), contents.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            errno = count == 0 ? EIO : errno;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(count));
    }
    return fsync(file) == 0;
}

}  // namespace

std::optional<std::string> WhatIsNoFile(const std::filesystem::path& path, Links links) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return std::nullopt;  // Nothing, or what its opening will tell.
    if (S_ISLNK(status.st_mode)) {
        std::error_code unreadable;
        const std::string target = std::filesystem::read_symlink(path, unreadable).string();
        if (links == Links::Refused)
            return fmt::format("it is a link to {}, not a file", target);
        if (stat(path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return fmt::format("it links to {}, where there is nothing", target);
            if (errno == ELOOP)
                return "it is a link that leads round in a loop";
            return std::nullopt;
        }
    }
    if (S_ISREG(status.st_mode))
        return std::nullopt;
    return fmt::format("it is {}, not a file", Kind(status));
}

std::string CannotUse(const std::filesystem::path& file, std::string_view what) {
    return fmt::format("cannot use {}: {}; move it away, then start again", file.string(), what);
}

DraftInTheWay::DraftInTheWay(std::filesystem::path draft, std::string_view what)
    : runtime_error(CannotUse(draft, what)), draft(std::move(draft)) {}

void ClearDraft(const std::filesystem::path& draft) {
    if (unlink(draft.c_str()) == 0 || errno == ENOENT)
        return;
    const int reason = errno;
    if (const std::optional<std::string> what = WhatIsNoFile(draft, Links::Refused))
        throw DraftInTheWay(draft, *what);
    Fail(reason, "write", draft);
}

std::optional<std::string> ReadFileIfAny(const std::filesystem::path& path) {
    // Not blocking, so that a named pipe is refused below and not waited on for ever.
    const Descriptor file(OpenToRead(path, O_NONBLOCK, Kinds::FilesOnly));
    if (file.Get() < 0)
        return std::nullopt;
    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        Fail(errno, "read", path);
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(
            fmt::format("cannot read {}: it is {}, not a file", path.string(), Kind(status)));
    return ReadToEnd(file.Get(), path);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::optional<std::string> contents = ReadFileIfAny(path);
    if (!contents)
        Fail(ENOENT, "read", path);
    return std::move(*contents);
}

std::string ReadGivenFile(const std::filesystem::path& path) {
    const Descriptor file(OpenToRead(path, 0, Kinds::PipesAndDevicesToo));
    if (file.Get() < 0)
        Fail(ENOENT, "read", path);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        Fail(errno, "read", path);
    if (S_ISDIR(status.st_mode))
        throw std::runtime_error(
            fmt::format("cannot read {}: it is {}, not a file", path.string(), Kind(status)));
    return ReadToEnd(file.Get(), path);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    const std::string draft = path.string() + ".new";
    // Made here and now, never through a link nor into what a crash or another program left. A folder there
    // is not the game's to remove, and the player is told of it by its own name.
    ClearDraft(draft);
    constexpr mode_t kAnyone = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;  // Less the umask.
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kAnyone));
    if (file.Get() < 0)
        Fail(errno, "write", path);

    if (!WriteToDisk(file.Get(), contents) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        unlink(draft.c_str());
        Fail(reason, "write", path);
    }
}

std::string UnwritableFile(const std::filesystem::path& file, std::string_view reason) {
    return fmt::format(
        "{} cannot be written ({}); free some space on its disk, or make it and its folder writable, then "
        "start again: what was saved before is kept",
        file.string(), reason);
}

std::string FileInUse(const std::filesystem::path& file, std::string_view reason) {
    return fmt::format(
        "{} is in use by another program ({}); close that program, then start again: "
        "what was saved before is kept",
        file.string(), reason);
}

}  // namespace engine
