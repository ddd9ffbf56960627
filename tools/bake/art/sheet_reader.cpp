/*
 * Cuts each top-level svg or text element of a sheet into an SVG document of its own. Load fills
 * in the palette's colours, parses the file and notes its ids and styles in a scope; Cut then
 * builds a sprite's document, and AddReferenced copies in the definitions it needs. A scope holds
 * handles to nodes, not copies, so the documents it was filled from must outlive its use. Errors
 * gain the sprite's and the file's name on their way out.
 */
#include "bake/art/sheet_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "bake/art/files.h"

namespace art {
namespace {

/// From the middle of a line of capitals or kana down to its baseline.
constexpr const char* kBaselineDrop = "0.36em";

std::string ToText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// Gives a size in pixels: 24 units become 48, while 24.5 is refused. A missing attribute reads as
// 0 and is refused too.
int Length(pugi::xml_node sprite, const char* name) {
    const double units = sprite.attribute(name).as_double();
    if (units < 1 || units != static_cast<int>(units))
        throw std::runtime_error(fmt::format("its {} must be a whole number of units", name));
    return static_cast<int>(units) * kScale;
}

// Needs the sprite's width and height to be set already, in pixels, as the sides are scaled before
// they are compared.
void ReadBorder(pugi::xml_attribute attribute, Sprite& sprite) {
    std::istringstream sides(attribute.as_string("0 0 0 0"));
    for (int& side : sprite.border) {
        sides >> side;
        side *= kScale;
    }
    const auto [left, top, right, bottom] = sprite.border;
    // The stream has failed if fewer than four numbers were there. In a sprite 48 pixels wide,
    // sides of 12 and 12 units make 24 + 24 = 48, which leaves no middle.
    if (!sides || left + right >= sprite.width || top + bottom >= sprite.height)
        throw std::runtime_error("data-border must be four whole numbers that leave a middle to stretch");
}

/// Copies the drawing into a new document, without its place on the sheet.
pugi::xml_node StartDocument(pugi::xml_document& document, pugi::xml_node source, const Sprite& sprite) {
    // Turns pixels back into SVG units. A drawing 48 pixels wide gets a view 24 units wide; a
    // caption of that size gets 4 / 2 * 48 = 96 units, from -48 to 48.
    const double unitsPerPixel = (sprite.caption ? kCaptionRoom : 1.0) / kScale;
    const double width = sprite.width * unitsPerPixel;
    const double height = sprite.height * unitsPerPixel;
    pugi::xml_node root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    pugi::xml_node drawing = root.append_copy(source);
    drawing.remove_attribute("x");
    drawing.remove_attribute("y");
    if (sprite.caption)
        drawing.append_attribute("dy") = kBaselineDrop;

    // A caption is centred on the origin.
    const double corner = sprite.caption ? -0.5 : 0;
    root.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", corner * width, corner * height, width, height).c_str();
    return root;
}

}  // namespace

// Members are initialised in the order of their declaration. Load uses the palette and fills the
// shared scope, so both must stay declared before the definitions.
SheetReader::SheetReader(const std::filesystem::path& artFolder)
    : palette(artFolder / "palette.css"), definitions(Load(artFolder / "defs.svg", shared)) {}

std::vector<Sprite> SheetReader::Read(const std::filesystem::path& file) const {
    // Working on a copy keeps one sheet's ids and styles out of the next sheet.
    Scope scope = shared;
    // The scope now points into this document too, so it has to live until the last sprite is cut.
    const pugi::xml_document sheet = Load(file, scope);
    std::vector<Sprite> sprites;
    for (const pugi::xpath_node& found : sheet.select_nodes("/svg/svg | /svg/text")) {
        try {
            sprites.push_back(Cut(found.node(), scope));
            sprites.back().sheet = file.string();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: sprite \"{}\": {}", file.string(),
                                                 found.node().attribute("id").value(), error.what()));
        }
    }
    return sprites;
}

pugi::xml_document SheetReader::Load(const std::filesystem::path& file, Scope& scope) const try {
    // Colours go in before parsing, so they work in attributes and in style text alike. A
    // replacement neither adds nor removes a line break, so the line in a parse error is also the
    // line in the file.
    const std::string text = palette.Apply(ReadFile(file));
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    // The scope may already hold the shared definitions, so a sheet that reuses one of their ids
    // is refused like one that repeats its own.
    for (const pugi::xpath_node& id : document.select_nodes("//@id")) {
        if (!scope.elements.emplace(id.attribute().value(), id.parent()).second)
            throw std::runtime_error(fmt::format("the id \"{}\" is used twice", id.attribute().value()));
    }
    for (const pugi::xpath_node& style : document.select_nodes("//style"))
        scope.styles.push_back(style.node());
    return document;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

Sprite SheetReader::Cut(pugi::xml_node source, const Scope& scope) {
    Sprite sprite{.name = source.attribute("id").value(),
                  .width = Length(source, "width"),
                  .height = Length(source, "height"),
                  .ownPage = source.attribute("data-page").value() == std::string_view("own"),
                  .caption = source.name() == std::string_view("text")};
    if (sprite.name.empty())
        throw std::runtime_error("it needs an id");
    ReadBorder(source.attribute("data-border"), sprite);

    pugi::xml_document document;
    pugi::xml_node root = StartDocument(document, source, sprite);
    // Styles go in before references are followed, so that whatever a style refers to by url(#id)
    // is brought along as well.
    for (pugi::xml_node style : scope.styles)
        root.append_copy(style);
    AddReferenced(root, scope);
    sprite.svg = ToText(root);
    return sprite;
}

// Taking only what is referred to keeps a sprite's text, and so its place in the cache, the same when
// some other definition changes.
void SheetReader::AddReferenced(pugi::xml_node root, const Scope& scope) {
    // The pattern is matched against printed XML, where pugixml puts attributes in double quotes
    // whatever the sheet used.
    static const std::regex kReference(R"((?:href="|url\()#([\w-]+))");
    // A work list of nodes whose references are still to be followed. If the drawing uses a and a
    // uses b, reading the root adds a, and reading a adds b.
    std::vector<pugi::xml_node> unread{root};
    pugi::xml_node defs = root.append_child("defs");
    while (!unread.empty()) {
        const std::string text = ToText(unread.back());
        unread.pop_back();
        for (std::sregex_iterator match(text.begin(), text.end(), kReference), end; match != end; ++match) {
            const std::string id = match->str(1);
            // The id may belong to the drawing itself or to a definition copied earlier. Skipping
            // it also ends the loop when two definitions refer to each other.
            if (root.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; }))
                continue;
            const auto element = scope.elements.find(id);
            if (element == scope.elements.end())
                throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
            unread.push_back(defs.append_copy(element->second));
        }
    }
}

}  // namespace art
