/*
 * Gives access to one shared component that works on a copy of the shipped database. `Open` makes
 * the copy where needed and connects to it; after that, calls that need the connection get it from
 * `Ready`, which throws while it is closed. `Close` must come before another `Open`.
 */
#include "framework/storage/single_database_sqlite_manager.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/storage/file.h"
#include "framework/basic/debug.h"

namespace Harrow::SQLite {

SingleDatabaseSQLiteManager& SingleDatabaseSQLiteManager::Instance() {
    constexpr const char* kObjectName = "SingleDatabaseSQLiteManager";
    // A component already on an object of that name is taken with its settings; a fresh one has no
    // `databaseFile`, so its `Open` only logs.
    if (!instance) {
        engine::Object* found = engine::Object::Find(kObjectName);
        engine::Object& holder = found ? *found : engine::Object::Create(kObjectName);
        instance = holder.Get<SingleDatabaseSQLiteManager>();
        if (!instance)
            instance = holder.Add<SingleDatabaseSQLiteManager>();
    }
    return *instance.Get();
}

void SingleDatabaseSQLiteManager::Open(std::string_view fileName) {
    if (db)
        throw std::runtime_error("Error database already open!");
    if (!databaseFile)
        return Debug::Log("データベースが設定されていません。");

    const std::string name = fmt::format("{}{}", databaseFile->name, DatabeseFileUnit);
    const std::filesystem::path target = dataFolder / name;
    // Without `overwriteIfExists`, an existing copy stays, along with what was written to it.
    if (overwriteIfExists || !std::filesystem::exists(target)) {
        engine::ReplaceFile(target, engine::ReadFile(assetFolder / name));
        // A journal that the old file left behind would be played back into the new one.
        std::filesystem::remove(target.string() + "-journal");
    }

    try {
        // If this throws, `db` stays empty and `Open` may be tried again.
        db.emplace(target);
    } catch (const std::runtime_error&) {
        throw std::runtime_error(fmt::format("Error with opening database {} !", fileName));
    }
}

void SingleDatabaseSQLiteManager::Start() {
    object().KeepAcrossScenes();
}

engine::Database& SingleDatabaseSQLiteManager::Ready() {
    if (!db)
        throw std::runtime_error("Error database not ready!");
    return *db;
}

}  // namespace Harrow::SQLite
