/*
 * Keeps the settings in one map, read from the file at construction. The static calls reach it
 * through `live`, so they throw `std::logic_error` unless a Prefs object exists. Changes only set
 * `changed`; Save, Flush and the destructor then write the whole map through WriteUnsaved.
 */
#include "engine/storage/prefs.h"

#include <fmt/core.h>

#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/device/log.h"
#include "engine/storage/file.h"

namespace engine {
namespace {

Prefs* live = nullptr;

PrefsValues Load(const std::filesystem::path& path) {
    // Without a path the settings live in memory alone: nothing is read here, and WriteUnsaved
    // writes nothing.
    if (path.empty())
        return {};
    const std::optional<std::string> text = ReadFileIfAny(path);
    if (!text)
        return {};
    if (std::optional<PrefsValues> values = ParsePrefs(*text))
        return std::move(*values);
    throw std::runtime_error(
        fmt::format("{} is damaged; restore it from a backup, or move it away to start with fresh settings",
                    path.string()));
}

}  // namespace

Prefs::Prefs(std::filesystem::path path) : path(std::move(path)), values(Load(this->path)) {
    // A constructor that throws runs no destructor, so a refused second instance leaves `live`
    // pointing at the first.
    if (live)
        throw std::logic_error("the stored settings are open already");
    live = this;
}

Prefs::~Prefs() {
    // An exception that left the destructor would end the program, so a failed last write is
    // logged instead.
    try {
        WriteUnsaved();
    } catch (const Unrecoverable& stop) {
        Log::Write(Log::Level::Error, stop.what());
    }
    live = nullptr;
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return Live().Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Live().Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string fallback) {
    return Live().Get(key, std::move(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Live().Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Live().Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Live().Set(key, std::move(value));
}

bool Prefs::Has(std::string_view key) {
    return Live().values.contains(key);
}

void Prefs::Delete(std::string_view key) {
    Prefs& prefs = Live();
    // With `|=`, deleting an absent key keeps an earlier unsaved change marked.
    prefs.changed |= prefs.values.erase(std::string(key)) > 0;
}

void Prefs::DeleteAll() {
    Prefs& prefs = Live();
    prefs.changed |= !prefs.values.empty();
    prefs.values.clear();
}

void Prefs::Save() {
    Live().WriteUnsaved();
}

void Prefs::Flush() {
    if (changed)
        WriteUnsaved();
}

Prefs& Prefs::Live() {
    if (!live)
        throw std::logic_error("the stored settings are not open");
    return *live;
}

template <class T>
T Prefs::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // The type must match exactly: GetFloat on a stored int 3 gives the fallback, not 3.0.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Prefs::Set(std::string_view key, PrefsValue value) {
    // Equal means the same type too: int 1 set over float 1.0 replaces it and marks a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Prefs::WriteUnsaved() {
    // Not again after a failure: the game stops for it, and its message is all that the player needs.
    if (!std::exchange(changed, false) || path.empty())
        return;
    try {
        ReplaceFile(path, FormatPrefs(values));
    } catch (const std::system_error& error) {
        // The game must not go on showing a choice that it could not keep.
        throw Unrecoverable(UnwritableFile(path, error.code().message()));
    } catch (const DraftInTheWay& inTheWay) {
        // This message already names the draft and the remedy, so it passes on as it is.
        throw Unrecoverable(inTheWay.what());
    }
}

}  // namespace engine
