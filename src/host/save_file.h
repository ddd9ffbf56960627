#pragma once

#include <filesystem>

namespace host {

/// Supplies an empty save file at the first start, and examines the one that is there at any other. Throws,
/// with one line for the player, when that is damaged; it is then left as it is.
void PrepareSaveFile(const std::filesystem::path& file);

}  // namespace host
