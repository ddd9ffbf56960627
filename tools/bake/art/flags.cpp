#include "bake/art/flags.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 32 * kScale;
constexpr int kHeight = 24 * kScale;

/// The flag with round corners, and an edge that keeps a white one from melting into the parchment.
constexpr const char* kMounted = R"svg(
    <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 480">
      <clipPath id="mount"><rect x="10" y="10" width="620" height="460" rx="60"/></clipPath>
      <g clip-path="url(#mount)">{}</g>
      <rect x="10" y="10" width="620" height="460" rx="60" fill="none" stroke="#75492a" stroke-width="20"/>
    </svg>)svg";

/// The folder also has regions, organisations and "zz", which stands for an unknown country.
bool IsCountry(const std::string& code) {
    return code.size() == 2 && code != "zz";
}

std::string Mount(const fs::path& file) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), result.description()));
    std::ostringstream flag;
    document.document_element().print(flag, "", pugi::format_raw);
    return fmt::format(kMounted, flag.str());
}

}  // namespace

std::vector<Sprite> ReadFlags(const fs::path& folder) {
    std::vector<Sprite> flags;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (IsCountry(file.stem())) {
            flags.push_back(
                {.name = file.stem(), .sheet = file, .svg = Mount(file), .width = kWidth, .height = kHeight});
        }
    }
    std::ranges::sort(flags, {}, &Sprite::name);
    return flags;
}

}  // namespace art
