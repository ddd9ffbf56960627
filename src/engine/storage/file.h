#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a file. Throws `std::runtime_error` with one line that names the file and the reason, also
/// for a folder, a pipe or a device in its place, and for one far larger than any that the game has.
std::string ReadFile(const std::filesystem::path& path);

/// The bytes of a file that the player names, on the command line or in the settings: whatever stands there,
/// a pipe or a device too, read to its end, which waits as long as a pipe's writer does. Throws as `ReadFile`
/// does, also for a folder, and for more bytes than `ReadFile` takes; a pipe or a device that cannot be
/// opened is told by the system's reason, such as "Permission denied".
std::string ReadGivenFile(const std::filesystem::path& path);

/// Whether a link counts as the file it leads to, or as no file at all.
enum class Links { Followed, Refused };

/// What stands at `path` when it is no file that the game can read and write, in the words that follow
/// "cannot use …: ", such as "it is a folder, not a file" or "it is a link that leads round in a loop".
/// Nothing for a file, and for nothing at all. With `Links::Refused` a link to anything is named as a link:
/// for the files beside a database, which are the database's own to make.
std::optional<std::string> WhatIsNoFile(const std::filesystem::path& path, Links links = Links::Followed);

/// What the player is told of what stands in the place of a file of theirs, and is left as it was.
std::string CannotUse(const std::filesystem::path& file, std::string_view what);

/// What stands at a draft's name and is not the game's to remove, a folder. Its message is the player's: it
/// names the draft, what stands there, and says to move it away.
class DraftInTheWay : public std::runtime_error {
public:
    DraftInTheWay(std::filesystem::path draft, std::string_view what);

    std::filesystem::path draft;
};

/// Makes way for a draft at `draft`, a new file that the game alone writes: whatever a crash or another
/// program left there is removed, never opened or followed. Throws `DraftInTheWay` for a folder, and
/// `std::system_error`, naming the draft, for a removal that the disk or the folder's mode refuses.
void ClearDraft(const std::filesystem::path& draft);

/// As `ReadFile`, or nothing when there is nothing of that name, not even a link.
std::optional<std::string> ReadFileIfAny(const std::filesystem::path& path);

/// Creates or replaces a file so that a crash leaves all of the old contents or all of the new. The new
/// contents go to a draft beside it, `path` with ".new" added, made for them alone: whatever stands at that
/// name is removed first, never opened or followed, as `ClearDraft` does, and a folder there throws
/// `DraftInTheWay`. Else throws `std::system_error` with one line that names the file or its draft, with the
/// old file untouched.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// What the player is told of a file of theirs that takes no more writes, and is left as it was.
std::string UnwritableFile(const std::filesystem::path& file, std::string_view reason);

/// What the player is told of a file of theirs that another program holds, and is left as it was.
std::string FileInUse(const std::filesystem::path& file, std::string_view reason);

}  // namespace engine
