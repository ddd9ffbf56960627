#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/device/service.h"

namespace engine {

class Object;

/// The bytes of a file that ships with the game, under its name.
struct RawResource {
    std::string name;
    std::string bytes;
};

/// The files that ship with the game, and the object templates that it registers, by name.
class Resources : public Service<Resources> {
public:
    /// Makes a new top-level object from a template.
    using Template = std::function<Object&()>;

    /// The folder of baked art, sound, fonts and resources. It is found from the program's own place.
    static const std::filesystem::path& AssetFolder();

    /// The bytes of the file in the assets' `resources` folder that has this name before its extension.
    static std::optional<std::string> Load(const std::string& name);

    static void AddTemplate(const std::string& name, Template make);

    /// A new object from the template of that name, or null when there is none.
    static Object* Instantiate(const std::string& name);

private:
    std::map<std::string, Template> templates;
};

}  // namespace engine
