#include "server/promotion.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <regex>
#include <stdexcept>

namespace server {
namespace {

// The game takes no longer reply, and a picture of 4096 pixels each way comes to far less.
constexpr size_t kLongestFile = size_t{16} << 20;

constexpr const char* kAdvice = "put a plain file there";

std::runtime_error CannotRead(const std::filesystem::path& file, std::string_view why) {
    return std::runtime_error(fmt::format("cannot read {}: {}", file.string(), why));
}

/// Closes its descriptor.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int number;
};

/// The bytes of a plain file, as the game reads its own, or nothing where nothing stands, not even a link.
/// Throws, naming the file, for anything else: a pipe would hold the answer for ever, and a device such as
/// /dev/zero has no end.
std::optional<std::string> ReadIfAny(const std::filesystem::path& file) {
    // Not blocking, so that a named pipe is refused below and not waited on.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (opened.number < 0) {
        const int reason = errno;
        if (reason == ENOENT && lstat(file.c_str(), &status) != 0)
            return std::nullopt;
        // A link to nothing is told: as if absent, it would let the shared file stand in without a word.
        std::error_code unreadable;
        const std::string target = std::filesystem::read_symlink(file, unreadable).string();
        if (reason == ENOENT)
            throw CannotRead(file,
                             fmt::format("it links to {}, where there is nothing; {}", target, kAdvice));
        if (reason == ELOOP)
            throw CannotRead(file, fmt::format("it is a link that leads round in a loop; {}", kAdvice));
        throw CannotRead(file, std::strerror(reason));
    }
    if (fstat(opened.number, &status) != 0)
        throw CannotRead(file, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) {
        const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                           : S_ISFIFO(status.st_mode) ? "a named pipe"
                           : S_ISSOCK(status.st_mode) ? "a socket"
                                                      : "a device";
        throw CannotRead(file, fmt::format("it is {}, not a file; {}", kind, kAdvice));
    }
    std::string bytes;
    std::array<char, 1 << 16> block{};
    for (;;) {
        const ssize_t count = read(opened.number, block.data(), block.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw CannotRead(file, std::strerror(errno));
        if (count == 0)
            return bytes;
        // Counted as it is read, for a file that grows meanwhile too.
        if (bytes.size() + static_cast<size_t>(count) > kLongestFile)
            throw CannotRead(
                file, fmt::format("it is over {} MiB, longer than the game takes", kLongestFile >> 20));
        bytes.append(block.data(), static_cast<size_t>(count));
    }
}

}  // namespace

std::optional<PromotionFile> PromotionFile::Find(const std::filesystem::path& folder,
                                                 const std::string& path) {
    // Nothing that this lets through can lead out of the folder.
    static const std::regex kPath(
        R"(/MORE_[^/]{10}/330_Gemfrolic/(Icon|Page)/(\1_\d{1,2})/(\w{1,16}\.(png|txt)))");
    std::smatch parts;
    if (folder.empty() || !std::regex_match(path, parts, kPath))
        return std::nullopt;

    const std::filesystem::path shared = folder / parts.str(1);
    for (const std::filesystem::path& place : {shared / parts.str(2), shared}) {
        if (std::optional<std::string> bytes = ReadIfAny(place / parts.str(3))) {
            return PromotionFile{.bytes = std::move(*bytes),
                                 .type = parts[4] == "png" ? "image/png" : "text/plain; charset=utf-8"};
        }
    }
    return std::nullopt;
}

}  // namespace server
