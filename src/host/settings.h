#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/basic/game_settings.h"

namespace host {

/// What settings.toml says. A server that it leaves out is empty, and means the built-in stand-in.
struct Settings : GameSettings {
    std::string country;        ///< Two capital letters: the file's, or else the locale's.
    std::string serverContent;  ///< The stand-in's content file, "showcase", or empty for the default.
    bool debugOverlay = false;  ///< Only a development build heeds it.

    /// Reads `file`, which must exist and may be a pipe or a device; given an empty path, reads the player's
    /// own file if there is one.
    /// Throws `std::runtime_error` with one line that names the file and the key at fault.
    static Settings Load(const std::filesystem::path& file = {});

    /// Reads the text of a settings file, which `path` names in what it throws and places `content =` beside.
    static Settings Read(std::string_view text, const std::filesystem::path& path);
};

}  // namespace host
