#include "core/save/db_manager_basic.h"

#include <utility>

#include "engine/scene/object.h"

engine::Database& DBManagerBasic::database() {
    return opened ? *opened : opened.emplace(file);
}

void DBManagerBasic::OnCreate() {
    KeepFirstCopy(object(), objCreated);
}

void KeepFirstCopy(engine::Object& object, bool& objCreated) {
    if (std::exchange(objCreated, true))
        object.Destroy();
    else
        object.KeepAcrossScenes();
}
