/*
 * Builds the address of a randomly drawn variant folder, fetches files in a routine that waits
 * step by step, and decodes pictures.
 */
#include "services/promotion/promotion_files.h"

#include <fmt/core.h>

#include "engine/device/random.h"
#include "engine/render/texture.h"
#include "framework/basic/game_settings.h"

namespace Harrowmere::Behaviour::More {

std::string DrawVariantFolder(std::string_view kind) {
    // With "Page" and a draw of 7 the address ends in "/Page/Page_7/". The draw's upper bound, 11,
    // is itself left out.
    constexpr int kVariants = 10;
    const GameSettings& settings = GameSettings::Current();
    return fmt::format("{0}/MORE_{1}/{2}/{3}/{3}_{4}/", settings.promotionServer,
                       settings.promotionAccessCode, settings.promotionFolder, kind,
                       engine::Random().Range(1, kVariants + 1));
}

// Address and handler are taken by value because the routine outlives the call that starts it.
engine::Routine Download(std::string url, OnReply finished) {
    const auto request = engine::WebRequest::Get(std::move(url), {.allowPlainHttp = true});
    while (!request.IsDone())
        co_await engine::NextStep();
    finished(request);
}

std::shared_ptr<engine::Texture> PictureOf(const engine::WebRequest& reply) {
    std::optional<engine::Image> image = engine::Image::Decode(reply.Text());
    return image ? std::make_shared<engine::Texture>(std::move(*image)) : nullptr;
}

}  // namespace Harrowmere::Behaviour::More
