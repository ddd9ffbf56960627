#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/device/resources.h"
#include "engine/scene/component.h"
#include "engine/storage/database.h"
#include "framework/basic/game_settings.h"

namespace Harrow::SQLite {

/// One database that ships with the game, and is used through a copy among the player's files. Failures throw
/// `std::runtime_error`.
class SingleDatabaseSQLiteManager : public engine::Component {
public:
    static constexpr std::string_view DatabeseFileUnit = ".db";

    std::optional<engine::RawResource> databaseFile;  ///< Only its name counts.
    bool overwriteIfExists = false;                   ///< Every `Open` starts from the shipped file.
    std::filesystem::path assetFolder = engine::Resources::AssetFolder();
    std::filesystem::path dataFolder = GameSettings::Current().saveFile.parent_path();

    SingleDatabaseSQLiteManager() = default;
    SingleDatabaseSQLiteManager(const SingleDatabaseSQLiteManager&) = delete;

    /// The shared manager, which is found or made on first use.
    static SingleDatabaseSQLiteManager& Instance();

    /// `fileName` only names the database in an error.
    void Open(std::string_view fileName);
    void Close() { db.reset(); }

    void Key(std::string_view hexKey) { Ready().Key(hexKey); }
    void Rekey(std::string_view hexKey) { Ready().Rekey(hexKey); }

    /// Null while closed.
    engine::Database* Connection() { return db ? &*db : nullptr; }
    int64_t LastInsertRowId() { return Ready().LastInsertRowId(); }

private:
    void Start() override;

    engine::Database& Ready();

    static inline engine::Ref<SingleDatabaseSQLiteManager> instance;

    std::optional<engine::Database> db;
};

}  // namespace Harrow::SQLite
