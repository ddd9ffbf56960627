#include "core/save/db_manager_basic.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/scene/object.h"
#include "engine/storage/file.h"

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

std::string SaveFileFailure(const std::filesystem::path& file, const std::exception& error) {
    // What was put beside the file while the game ran is told as at the launch, by its own name: SQLite takes
    // a folder in its journal's place for damage.
    if (std::optional<std::string> refused = engine::Database::NoFileBeside(file))
        return std::move(*refused);
    const auto* failure = dynamic_cast<const engine::Database::Failure*>(&error);
    if (failure && failure->IsInUse())
        return engine::FileInUse(file, error.what());
    return failure && failure->IsRefusedWrite() ? engine::UnwritableFile(file, error.what())
                                                : DamagedSaveFile(file, error.what());
}

void KeepFirstCopy(engine::Object& object, bool& objCreated) {
    if (std::exchange(objCreated, true))
        object.Destroy();
    else
        object.KeepAcrossScenes();
}
