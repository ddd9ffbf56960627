#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace Harrowmere::Basic {

/// Tells a downloaded picture from the placeholder that the engine gives for a reply that is no picture.
class ExtensionMethod {
public:
    /// Whether `bogusTexture` holds a placeholder that was really downloaded.
    static inline bool ready = false;
    static inline std::shared_ptr<engine::Texture> bogusTexture;

    static void Init() { ready = obtainExampleBogusTexture(); }

    /// Reads the sample page as a picture into `bogusTexture`. It blocks the game for up to ten seconds.
    static bool obtainExampleBogusTexture();

    /// True for the placeholder, and for no texture at all.
    static bool isBogus(const engine::Texture* texture);

    /// Compares with `bogusTexture`, which is fetched first unless it is ready.
    static bool matchesCurrentErrorImage(const engine::Texture* texture);

    static bool Equivalent(std::string_view bytes1, std::string_view bytes2) { return bytes1 == bytes2; }

    /// The texture's PNG file as a list of numbers.
    static std::string asPNGDeclaration(const engine::Texture& texture);
};

}  // namespace Harrowmere::Basic

namespace Harrow {

using Harrowmere::Basic::ExtensionMethod;

}  // namespace Harrow
