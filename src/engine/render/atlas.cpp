/*
 * Reads an atlas's JSON index once, builds a texture for each page, and maps each sprite name to a
 * `Frame` that points into those textures. Atlases sit in a static map and are never removed by
 * this code, so the references and frames handed out stay valid while the game runs.
 */
#include "engine/render/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/device/log.h"
#include "engine/device/resources.h"
#include "engine/storage/file.h"

namespace engine {
namespace {

const std::string kMainName = "main";

}  // namespace

const Atlas& Atlas::Named(const std::string& name) {
    static std::map<std::string, Atlas> atlases;
    // The atlas is built only when the name is new. If its constructor throws, nothing is stored,
    // so the next call reads the files again.
    return atlases.try_emplace(name, name).first->second;
}

const Atlas& Atlas::Main() {
    static const Atlas& main = Named(kMainName);
    return main;
}

Atlas::Atlas(const std::string& name) {
    const std::filesystem::path folder = Resources::AssetFolder() / "art";
    const auto index = nlohmann::json::parse(ReadFile(folder / (name + ".json")));

    for (const auto& page : index.at("pages")) {
        // Only the first page of the main atlas grows, because that is the one `Sheet` returns and
        // `GlyphCache` fills. A page of 1024 rows becomes a texture of 1024 + 768 = 1792.
        const int spareRows = name == kMainName && textures.empty() ? kGlyphRows : 0;
        std::vector<Texture::Band> bands;
        for (const auto& band : page.at("bands"))
            bands.push_back({folder / band.at("file").get<std::string>(), band.at("height").get<int>()});
        textures.emplace_back(std::move(bands), page.at("width").get<int>(),
                              page.at("height").get<int>() + spareRows);
    }

    // Texture pixels to one logical unit: at a scale of 2, a sprite 100 pixels wide is 50 units
    // wide.
    const float scale = index.at("scale");
    for (const auto& [spriteName, sprite] : index.at("sprites").items()) {
        const auto [x, y, width, height] = sprite.at("rect").get<std::array<float, 4>>();
        const auto [left, top, right, bottom] = sprite.value("border", std::array<float, 4>{});
        // All the pages are loaded by now. A page number that is out of range throws here.
        frames[spriteName] = {.texture = &textures.at(sprite.at("page").get<size_t>()),
                              .pixels = {x, y, width, height},
                              .size = Vec2(width, height) / scale,
                              .borderLow = Vec2(left, bottom) / scale,
                              .borderHigh = Vec2(right, top) / scale};
    }
}

const Frame* Atlas::Find(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

const Frame* Atlas::Require(std::string_view name) const {
    const Frame* frame = Find(name);
    if (!frame && !name.empty())
        Log::Fault("missing sprite: " + std::string(name));
    return frame;
}

}  // namespace engine
