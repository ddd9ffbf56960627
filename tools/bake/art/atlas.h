#pragma once

#include <filesystem>

#include "bake/art/sheet_reader.h"

namespace art {

/// Bakes the sheets in the folder `sheets` into `output`: one packed page and a JSON index, both named
/// after that folder, and a file for each sprite that has a page of its own.
void BakeAtlas(const SheetReader& reader, const std::filesystem::path& sheets,
               const std::filesystem::path& cache, const std::filesystem::path& output);

/// Bakes the folder of flags into `output`, as the atlas "flags".
void BakeFlags(const std::filesystem::path& flags, const std::filesystem::path& output);

}  // namespace art
