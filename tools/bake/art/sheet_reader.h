#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/art/palette.h"
#include "bake/art/sprite.h"

namespace art {

/// Cuts sheets into sprites that stand alone, with the palette and the shared definitions worked in.
class SheetReader {
public:
    /// `artFolder` holds palette.css and defs.svg.
    explicit SheetReader(const std::filesystem::path& artFolder);

    /// Throws, naming the file, on bad XML, an unknown colour, a duplicate id or a reference to nothing.
    std::vector<Sprite> Read(const std::filesystem::path& file) const;

private:
    /// What a sheet's sprites may draw on.
    struct Scope {
        std::map<std::string, pugi::xml_node> elements;
        std::vector<pugi::xml_node> styles;
    };

    pugi::xml_document Load(const std::filesystem::path& file, Scope& scope) const;
    static Sprite Cut(pugi::xml_node source, const Scope& scope);
    static void AddReferenced(pugi::xml_node root, const Scope& scope);

    Palette palette;
    Scope shared;
    pugi::xml_document definitions;  ///< Owns the nodes of `shared`.
};

}  // namespace art
