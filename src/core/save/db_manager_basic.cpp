#include "core/save/db_manager_basic.h"

#include <fmt/core.h>

#include <utility>

#include "engine/scene/object.h"

engine::Database& DBManagerBasic::database() {
    return opened ? *opened : opened.emplace(file);
}

void DBManagerBasic::OnCreate() {
    KeepFirstCopy(object(), objCreated);
}

std::string DamagedSaveFile(const std::filesystem::path& file, std::string_view reason) {
    return fmt::format(
        "{} is damaged or cannot be used ({}); restore it from a backup, or move it away to start anew",
        file.string(), reason);
}

std::string UnwritableSaveFile(const std::filesystem::path& file, std::string_view reason) {
    return fmt::format(
        "{} cannot be written ({}); free some space on its disk, or make it and its folder writable, then "
        "start again: what was saved before is kept",
        file.string(), reason);
}

void KeepFirstCopy(engine::Object& object, bool& objCreated) {
    if (std::exchange(objCreated, true))
        object.Destroy();
    else
        object.KeepAcrossScenes();
}
