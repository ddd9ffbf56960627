#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a file. Throws `std::runtime_error` with one line that names the file and the reason, also
/// for a folder, a pipe or a device in its place, and for one far larger than any that the game has.
std::string ReadFile(const std::filesystem::path& path);

/// The bytes of a file that the player names, on the command line or in the settings: whatever stands there,
/// a pipe or a device too, read to its end, which waits as long as a pipe's writer does. Throws as `ReadFile`
/// does, also for a folder, and for more bytes than `ReadFile` takes.
std::string ReadGivenFile(const std::filesystem::path& path);

/// What a player is told stands at a file's name, as "a folder" or "a named pipe"; `not_found` is a link to
/// nothing.
std::string_view FileKind(std::filesystem::file_type type);

/// As `ReadFile`, or nothing when there is nothing of that name, not even a link.
std::optional<std::string> ReadFileIfAny(const std::filesystem::path& path);

/// Creates or replaces a file so that a crash leaves all of the old contents or all of the new. Throws as
/// `ReadFile` does, with the old file untouched.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// What the player is told of a file of theirs that takes no more writes, and is left as it was.
std::string UnwritableFile(const std::filesystem::path& file, std::string_view reason);

/// What the player is told of a file of theirs that another program holds, and is left as it was.
std::string FileInUse(const std::filesystem::path& file, std::string_view reason);

}  // namespace engine
