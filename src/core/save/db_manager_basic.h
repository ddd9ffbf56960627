#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/component.h"
#include "engine/storage/database.h"

/// Holds the save file open for the whole run. The first copy wins; a later one destroys its object.
class DBManagerBasic : public engine::Component {
public:
    static inline bool objCreated = false;

    explicit DBManagerBasic(std::filesystem::path file) : file(std::move(file)) {}

    /// Opened on first use, so that it does not matter whose creation hook runs first.
    engine::Database& database();

private:
    void OnCreate() override;

    std::filesystem::path file;
    std::optional<engine::Database> opened;
};

/// Keeps the object of the first component to ask, and destroys that of every later one.
void KeepFirstCopy(engine::Object& object, bool& objCreated);
