#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace art {

/// The named colours of palette.css.
class Palette {
public:
    explicit Palette(const std::filesystem::path& file);

    /// The text with each `var(--name)` replaced by its colour. Throws on a name that the palette lacks.
    std::string Apply(const std::string& text) const;

private:
    std::map<std::string, std::string> colors;
};

}  // namespace art
