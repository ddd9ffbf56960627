/*
 * Keeps drawn sprites as PNG files named after the sprite and a hash of its SVG text, so a changed
 * text misses its old file and is drawn anew.
 */
#include "bake/art/cache.h"

#include <fmt/format.h>

#include <set>

#include "bake/art/draw.h"

namespace art {

namespace fs = std::filesystem;

std::vector<Image> DrawChanged(const std::vector<Sprite>& sprites, const fs::path& folder) {
    const auto fileOf = [&](const Sprite& sprite) {
        return folder / fmt::format("{}.{:016x}.png", sprite.name, std::hash<std::string>{}(sprite.svg));
    };

    fs::create_directories(folder);
    // Whatever no current sprite claims is removed, including a partial file left by an
    // interrupted build.
    std::set<fs::path> stale(fs::directory_iterator(folder), {});
    for (const Sprite& sprite : sprites)
        stale.erase(fileOf(sprite));
    for (const fs::path& file : stale)
        fs::remove(file);

    return DrawAll(sprites, [&](const Sprite& sprite) {
        const fs::path file = fileOf(sprite);
        if (fs::exists(file))
            return Image::Load(file);
        // An interrupted build must not leave half a picture under the real name.
        const fs::path partial = fs::path(file).replace_extension("partial");
        Image image = Draw(sprite);
        image.Save(partial);
        // Renaming within one folder puts the finished picture in place in one step.
        fs::rename(partial, file);
        return image;
    });
}

}  // namespace art
