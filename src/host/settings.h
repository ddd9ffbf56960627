#pragma once

#include <filesystem>
#include <string>

namespace host {

/// What settings.toml says. A server is a scheme and a host with no slash at the end, or empty for the
/// built-in stand-in.
struct Settings {
    std::string gameServer;
    std::string purchaseServer;
    std::string analyticsServer;
    std::string promotionServer;
    std::string country;  ///< Two capital letters: the file's, or else the locale's.

    /// Reads `file`, which must exist; given an empty path, reads the player's own file if there is one.
    /// Throws `std::runtime_error` with one line that names the file and the key at fault.
    static Settings Load(const std::filesystem::path& file = {});
};

}  // namespace host
