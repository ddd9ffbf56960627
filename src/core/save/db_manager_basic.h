#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/storage/database.h"

/// Holds the save file open for the whole run. The first copy wins; a later one destroys its object.
class DBManagerBasic : public engine::Component {
public:
    static inline bool objCreated = false;

    explicit DBManagerBasic(std::filesystem::path file) : file(std::move(file)) {}

    /// Opened on first use, so that it does not matter whose creation hook runs first.
    engine::Database& database();
    const std::filesystem::path& File() const { return file; }

private:
    void OnCreate() override;

    std::filesystem::path file;
    std::optional<engine::Database> opened;
};

/// Keeps the object of the first component to ask, and destroys that of every later one.
void KeepFirstCopy(engine::Object& object, bool& objCreated);

/// What the player is told of a save file that cannot be read, which the game then leaves alone.
std::string DamagedSaveFile(const std::filesystem::path& file, std::string_view reason);

/// What the player is told of a save file that failed so: what stands beside it in the place of SQLite's own
/// files, if anything does; that another program holds it, or that it takes no writes, if that is what its
/// disk or its mode refused; and that it is damaged otherwise.
std::string SaveFileFailure(const std::filesystem::path& file, const std::exception& error);
