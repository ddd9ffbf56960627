#pragma once

#include <filesystem>

#include "bake/sound/samples.h"

namespace bake {

/// Writes 16-bit stereo behind the plain 44-byte header, from which the mixer reads a clip's length.
void WriteWav(const std::filesystem::path& file, const Stereo& sound);

}  // namespace bake
