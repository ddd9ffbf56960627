/*
 * Reads and writes whole files in binary mode, so that bytes pass unchanged, and turns a failed
 * stream into an exception that names the file.
 */
#include "bake/art/files.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace art {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& file, std::string_view contents) {
    std::ofstream out(file, std::ios::binary);
    // The flush comes before the test, so that a disk that fills up is reported here and not lost
    // when the stream closes.
    if (!(out << contents << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace art
