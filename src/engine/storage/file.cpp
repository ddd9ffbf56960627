#include "engine/storage/file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path, const char* mode) {
    return File(std::fopen(path.c_str(), mode), std::fclose);
}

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

std::string_view Kind(const struct stat& status) {
    namespace fs = std::filesystem;
    return FileKind(S_ISDIR(status.st_mode)    ? fs::file_type::directory
                    : S_ISFIFO(status.st_mode) ? fs::file_type::fifo
                    : S_ISSOCK(status.st_mode) ? fs::file_type::socket
                                               : fs::file_type::character);
}

/// Opens a file to read, or gives -1 when there is nothing of that name, not even a link.
int OpenToRead(const std::filesystem::path& path, int flags) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (file >= 0)
        return file;
    const int reason = errno;
    struct stat link {};
    if (reason == ENOENT && lstat(path.c_str(), &link) != 0 && errno == ENOENT)
        return -1;
    // A link to nothing is told, not written over as if it were absent.
    if (reason == ENOENT && S_ISLNK(link.st_mode)) {
        std::error_code unreadable;
        throw std::runtime_error(fmt::format("cannot read {}: it links to {}, where there is nothing",
                                             path.string(),
                                             std::filesystem::read_symlink(path, unreadable).string()));
    }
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

bool WriteToDisk(std::FILE* file, std::string_view contents) {
    return (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file) == 1) &&
           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

}  // namespace

std::string_view FileKind(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::regular:
            return "a file";
        case file_type::directory:
            return "a folder";
        case file_type::fifo:
            return "a named pipe";
        case file_type::socket:
            return "a socket";
        case file_type::not_found:
            return "a link to nothing";
        default:
            return "a device";
    }
}

std::optional<std::string> ReadFileIfAny(const std::filesystem::path& path) {
    // Not blocking, so that a named pipe is refused below and not waited on for ever.
    const Descriptor file(OpenToRead(path, O_NONBLOCK));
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
    const Descriptor file(OpenToRead(path, 0));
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
    const File file = Open(draft, "wbe");
    if (!file)
        Fail(errno, "write", path);

    if (!WriteToDisk(file.get(), contents) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(draft.c_str());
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
