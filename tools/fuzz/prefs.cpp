/*
 * Hands the bytes to the prefs parser, and catches nothing it throws.
 */
#include "engine/storage/prefs_format.h"
#include "fuzz/readers.h"

void fuzz::ReadPrefs(std::string_view bytes) {
    engine::ParsePrefs(bytes);
}
