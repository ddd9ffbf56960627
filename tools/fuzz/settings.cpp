#include <stdexcept>

#include "fuzz/readers.h"
#include "host/settings.h"

void fuzz::ReadSettings(std::string_view bytes) {
    try {
        host::Settings::Read(bytes, "settings.toml");
    } catch (const std::runtime_error&) {
        // Refused in one line that names the file, as the game stops with it.
    }
}
