#pragma once

#include <filesystem>
#include <string_view>

namespace host {

/// Supplies an empty save file at the first start, and examines the one that is there at any other, which it
/// brings up to date: the presents that an older file kept become those of `gameServer` (see
/// `GameSettings::gameServerName`). Throws, with one line for the player, when the file is no file, is
/// damaged, takes no writes or is held by another program; it is then left as it is.
void PrepareSaveFile(const std::filesystem::path& file, std::string_view gameServer);

}  // namespace host
