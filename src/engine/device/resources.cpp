/*
 * Finds shipped files by walking the asset folder, and builds objects from templates registered by
 * name.
 */
#include "engine/device/resources.h"

#include "engine/scene/world.h"
#include "engine/storage/file.h"

namespace engine {

namespace fs = std::filesystem;

const fs::path& Resources::AssetFolder() {
    // A program at /opt/game/bin/plinkett reads from /opt/game/share/plinkett.
    static const fs::path folder =
        fs::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "plinkett";
    return folder;
}

std::optional<std::string> Resources::Load(const std::string& name) {
    // The name is only compared, never joined to a path, so it cannot lead out of the folder.
    const fs::path folder = AssetFolder() / "resources";
    // With an error code, a missing folder gives an empty walk and so nullopt, not an exception.
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, noFolder)) {
        // The file levels/one.json answers to the name levels/one.
        if (entry.is_regular_file() && entry.path().lexically_relative(folder).replace_extension() == name)
            return ReadFile(entry.path());
    }
    return std::nullopt;
}

void Resources::AddTemplate(const std::string& name, Template make) {
    // A name registered twice keeps the later template.
    Current().templates[name] = std::move(make);
}

Object* Resources::Instantiate(const std::string& name) {
    const auto found = Current().templates.find(name);
    if (found == Current().templates.end())
        return nullptr;
    Object* made = nullptr;
    World::Current().Build([&] { made = &found->second(); });
    return made;
}

}  // namespace engine
