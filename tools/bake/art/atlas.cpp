#include "bake/art/atlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "bake/art/cache.h"
#include "bake/art/draw.h"
#include "bake/art/files.h"
#include "bake/art/flags.h"
#include "bake/art/packing.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr int kPageWidth = 2048;
constexpr int kPadding = 2;
/// The most rows in a file. A taller page is saved in bands of about equal height, which the game decodes at
/// once on as many threads: the main sheet, which the first frame waits for, is four.
constexpr int kBandRows = 1536;

/// Every sprite in a folder, by name, so that the atlas does not depend on the order of its files.
std::vector<Sprite> ReadSheets(const SheetReader& reader, const fs::path& folder) {
    std::vector<Sprite> sprites;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.path().extension() == ".svg")
            std::ranges::move(reader.Read(file), std::back_inserter(sprites));
    }
    std::ranges::sort(sprites, {}, &Sprite::name);
    if (const auto twin = std::ranges::adjacent_find(sprites, {}, &Sprite::name); twin != sprites.end()) {
        throw std::runtime_error(
            fmt::format("the sprite \"{}\" is in both {} and {}", twin->name, twin[0].sheet, twin[1].sheet));
    }
    return sprites;
}

fs::path BandFile(const fs::path& file, int band, int bands) {
    if (bands == 1)
        return file;
    return file.parent_path() / fmt::format("{}-{}{}", file.stem().string(), band, file.extension().string());
}

/// Saves a page in its bands and returns its number.
std::size_t AddPage(nlohmann::json& index, const Image& page, const fs::path& file) {
    const int count = (page.Height() + kBandRows - 1) / kBandRows;
    nlohmann::json bands = nlohmann::json::array();
    for (int band = 0; band < count; ++band) {
        const int top = band * page.Height() / count;
        const int height = (band + 1) * page.Height() / count - top;
        const fs::path bandFile = BandFile(file, band, count);
        page.Rows(top, height).Save(bandFile);
        bands.push_back({{"file", bandFile.filename().string()}, {"height", height}});
    }
    index["pages"].push_back({{"width", page.Width()}, {"height", page.Height()}, {"bands", bands}});
    return index["pages"].size() - 1;
}

void AddSprite(nlohmann::json& index, const Sprite& sprite, std::size_t page, Packing::Place place) {
    index["sprites"][sprite.name] = {
        {"page", page}, {"rect", {place.x, place.y, sprite.width, sprite.height}}, {"border", sprite.border}};
}

void AddPackedPage(nlohmann::json& index, std::span<const Sprite> sprites, const std::vector<Image>& images,
                   const fs::path& file) {
    const Packing packing = Pack(images, kPageWidth, kPadding);
    Image page(kPageWidth, packing.height);
    for (std::size_t i = 0; i < images.size(); ++i) {
        page.Paste(images[i], packing.places[i].x, packing.places[i].y, kPadding);
        AddSprite(index, sprites[i], 0, packing.places[i]);
    }
    AddPage(index, page, file);
}

}  // namespace

void BakeAtlas(const SheetReader& reader, const fs::path& sheets, const fs::path& cache,
               const fs::path& output) {
    std::vector<Sprite> sprites = ReadSheets(reader, sheets);
    // The pictures with a page of their own go first: they take longest to draw.
    const auto firstPacked = std::stable_partition(sprites.begin(), sprites.end(),
                                                   [](const Sprite& sprite) { return sprite.ownPage; });
    const std::span<const Sprite> packed(firstPacked, sprites.end());
    const std::size_t ownPages = sprites.size() - packed.size();
    const std::vector<Image> images = DrawChanged(sprites, cache);

    fs::create_directories(output);
    const std::string name = sheets.filename();
    nlohmann::json index{{"scale", kScale}};
    AddPackedPage(index, packed, {images.begin() + static_cast<std::ptrdiff_t>(ownPages), images.end()},
                  output / (name + ".png"));
    for (std::size_t i = 0; i < ownPages; ++i) {
        const fs::path file = output / (sprites[i].name + (images[i].IsOpaque() ? ".jpg" : ".png"));
        AddSprite(index, sprites[i], AddPage(index, images[i], file), {});
    }
    WriteFile(output / (name + ".json"), index.dump());
}

void BakeFlags(const fs::path& flags, const fs::path& output) {
    const std::vector<Sprite> sprites = ReadFlags(flags);
    fs::create_directories(output);
    nlohmann::json index{{"scale", kScale}};
    AddPackedPage(index, sprites, DrawAll(sprites), output / "flags.png");
    WriteFile(output / "flags.json", index.dump());
}

}  // namespace art
