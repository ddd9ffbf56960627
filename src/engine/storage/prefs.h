#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/prefs_format.h"

namespace engine {

/// The stored settings: integers, floats and texts by key. A key holds one value, and reading it as another
/// type gives the fallback. One instance is alive at a time, and the static functions use it.
class Prefs {
public:
    /// Loads `path` if it exists; an empty path keeps everything in memory. A file that is damaged or cannot
    /// be read throws `std::runtime_error`, and is left as it is.
    explicit Prefs(std::filesystem::path path = {});

    /// Writes what is still unsaved. Each step, pause and quit writes the settings, so this is only what
    /// changed since, as in a step that a failure cut short: a failure here is logged, since a destructor
    /// cannot stop the game, and its stop is under way already.
    ~Prefs();

    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes what is unsaved now, without waiting for the end of the step. A write that fails throws
    /// `Unrecoverable`, with the file's name and what to do, and leaves the file as it was.
    static void Save();

    /// Writes the file if a value changed since the last attempt, as `Save` does.
    void Flush();

private:
    static Prefs& Live();

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PrefsValue value);
    void WriteUnsaved();

    std::filesystem::path path;
    PrefsValues values;
    bool changed = false;  ///< Since the last attempt to write.
};

}  // namespace engine
