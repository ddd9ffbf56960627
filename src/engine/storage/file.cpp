#include "engine/storage/file.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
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

bool WriteToDisk(std::FILE* file, std::string_view contents) {
    return (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file) == 1) &&
           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file = Open(path, "rbe");
    if (!file)
        Fail(errno, "read", path);

    std::string contents;
    std::array<char, 1 << 16> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        contents.append(block.data(), count);
    if (std::ferror(file.get()))
        Fail(errno, "read", path);
    return contents;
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
        "{} is in use by another program ({}); close that program, then start again: what was saved before "
        "is "
        "kept",
        file.string(), reason);
}

}  // namespace engine
