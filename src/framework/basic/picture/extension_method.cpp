#include "framework/basic/picture/extension_method.h"

#include <chrono>

#include "engine/net/web_request.h"
#include "framework/basic/debug.h"
#include "framework/basic/game_settings.h"
#include "framework/basic/string.h"

namespace Harrowmere::Basic {
namespace {

using engine::Image;
using engine::Texture;

constexpr std::chrono::seconds kLongestWait{10};

std::string ToPng(const Texture& texture) {
    return texture.Pixels().EncodePng();
}

std::string SamplePage() {
    const GameSettings& settings = GameSettings::Current();
    return settings.samplePage.empty() ? settings.gameServer + "/" : settings.samplePage;
}

/// Name, height, width, filter, anisotropic level, wrap mode and mipmap bias. The last three never vary.
std::string Summary(const Texture& texture) {
    constexpr std::string_view kFilterNames[] = {"Point", "Bilinear", "Trilinear"};
    return fmt::format("placeholder,{},{},{},1,Clamp,0", texture.Height(), texture.Width(),
                       kFilterNames[static_cast<int>(texture.filter)]);
}

}  // namespace

bool ExtensionMethod::obtainExampleBogusTexture() {
    Debug::Log("obtaining an example bogus texture by trying to load an HTML page as a texture");
    bogusTexture = std::make_shared<Texture>(Image::OfSize(1, 1));

    const engine::WebRequest request = engine::WebRequest::Get(SamplePage());
    request.Wait(kLongestWait);
    if (!request.Error().empty())
        return false;
    bogusTexture = request.Picture();
    Debug::Log("bogusTexture " + Summary(*bogusTexture));
    return true;
}

bool ExtensionMethod::isBogus(const Texture* texture) {
    // Encoded here, not stored: the bytes depend on the version of the PNG library.
    static const std::string placeholder = Image::Placeholder().EncodePng();
    return !texture || Equivalent(ToPng(*texture), placeholder);
}

bool ExtensionMethod::matchesCurrentErrorImage(const Texture* texture) {
    if (!texture)
        return false;
    if (!ready) {
        Debug::LogWarning(
            "The error image has not been cached yet. Call Init earlier; this call now blocks for a "
            "moment while it is cached.");
        Init();
    }
    return bogusTexture && Equivalent(ToPng(*texture), ToPng(*bogusTexture));
}

std::string ExtensionMethod::asPNGDeclaration(const Texture& texture) {
    std::string text = "new byte[] {";
    for (const unsigned char byte : ToPng(texture))
        text += String::Append(int{byte}, ",");
    return text + "};";
}

}  // namespace Harrowmere::Basic
