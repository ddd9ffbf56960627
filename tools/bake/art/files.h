#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace art {

/// The whole of a file. Throws if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file. Throws if it cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace art
