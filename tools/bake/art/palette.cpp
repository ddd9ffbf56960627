/*
 * Gathers colour declarations from a stylesheet with a regular expression, and later swaps each
 * use in a text for its value.
 */
#include "bake/art/palette.h"

#include <fmt/format.h>

#include <regex>
#include <stdexcept>

#include "bake/art/files.h"

namespace art {

Palette::Palette(const std::filesystem::path& file) {
    // Only this exact form counts: one space, and six hex digits in lower case. Other declarations
    // are skipped without a message, and a use of such a name throws in Apply.
    const std::regex declaration("--([a-z-]+): (#[0-9a-f]{6});");
    const std::string css = ReadFile(file);
    for (std::sregex_iterator match(css.begin(), css.end(), declaration), end; match != end; ++match)
        colors[match->str(1)] = match->str(2);
}

std::string Palette::Apply(const std::string& text) const {
    static const std::regex kUse(R"(var\(--([^)\s]*)\))");
    std::string result;
    auto rest = text.begin();
    // The search resumes behind the last match, so inserted colours are not scanned again.
    for (std::smatch match; std::regex_search(rest, text.end(), match, kUse); rest = match[0].second) {
        const auto color = colors.find(match.str(1));
        if (color == colors.end())
            throw std::runtime_error(fmt::format("the palette has no colour \"{}\"", match.str(1)));
        result.append(rest, match[0].first).append(color->second);
    }
    return result.append(rest, text.end());
}

}  // namespace art
