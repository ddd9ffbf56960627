/*
 * Loads a file of keyed values into memory once, answers reads and changes from that copy, and on
 * a flush writes all of it back through ReplaceFile.
 */
#include "engine/storage/file_store.h"

#include <stdexcept>

#include "engine/storage/file.h"

namespace engine {

FileStore::FileStore(std::filesystem::path file) : path(std::move(file)) {
    const std::optional<std::string> text = ReadFileIfAny(path);
    if (!text)
        return;
    std::optional<PrefsValues> stored = ParsePrefs(*text);
    if (!stored)
        throw std::runtime_error(path.string() + " is damaged; restore it from a backup, or move it away");
    values = std::move(*stored);
}

std::optional<std::string> FileStore::Get(std::string_view key) {
    const PrefsValues& values = Current().values;
    const auto found = values.find(key);
    // A value of another type counts as absent here, though a flush still writes it back unless
    // Set has replaced it.
    if (found == values.end() || !std::holds_alternative<std::string>(found->second))
        return std::nullopt;
    return std::get<std::string>(found->second);
}

void FileStore::Set(std::string key, std::string text) {
    Current().values.insert_or_assign(std::move(key), std::move(text));
}

void FileStore::Flush() {
    ReplaceFile(Current().path, FormatPrefs(Current().values));
}

}  // namespace engine
