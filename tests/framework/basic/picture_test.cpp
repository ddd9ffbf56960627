/*
 * Checks how bytes become textures and how a broken picture is recognised. Data that can't be
 * decoded turns into a placeholder image, and both the bogus check and the comparison with the
 * server's error image depend on that same placeholder.
 */
#include "framework/basic/game_settings.h"
#include "framework/basic/picture/extension_method.h"
#include "framework/basic/picture/texture_custom.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using Harrow::ByteCustom;
using Harrow::ExtensionMethod;
using Harrow::TextureCustom;
using support::LoopbackServer;
using Pictures = support::EngineTest;

TEST_F(Pictures, AreDecodedAndJunkBecomesThePlaceholder) {
    const engine::Image clear = engine::Image::OfSize(8, 8);
    const engine::RawResource file{"clear", clear.EncodePng()};
    const auto texture = TextureCustom::ToTexture2D(&file, TextureCustom::Filter::Point);
    EXPECT_TRUE(texture->Pixels() == clear);
    EXPECT_EQ(texture->filter, TextureCustom::Filter::Point);
    // RGB24 has no alpha, so the last byte, the alpha of the last pixel, comes out opaque.
    EXPECT_EQ(TextureCustom::ToTexture2D(&file, Harrow::TextureFormat::RGB24, {})->Pixels().bytes.back(),
              255);
    EXPECT_THAT(ExtensionMethod::asPNGDeclaration(*texture),
                testing::MatchesRegex(R"(new byte\[\] \{137,80,.*,130,\};)"));

    EXPECT_FALSE(ExtensionMethod::isBogus(texture.get()));
    EXPECT_TRUE(ExtensionMethod::isBogus(ByteCustom::ToTexture2D("<html>").get()));
    // Empty input gives no texture at all, unlike junk, which gives the placeholder.
    EXPECT_EQ(ByteCustom::ToTexture2D(""), nullptr);
}

TEST_F(Pictures, TheErrorImageIsFetchedUntilItHasArrivedOnce) {
    const LoopbackServer server([count = 0](const auto&) mutable {
        // Fails the first request and then answers with something that is no picture, so the error
        // image that arrives is itself the placeholder.
        return LoopbackServer::Reply{++count == 1 ? 503 : 200, "<html></html>"};
    });
    GameSettings::Current().gameServer = server.Url();
    const engine::Texture placeholder(engine::Image::Placeholder());
    const engine::Texture real(engine::Image::OfSize(8, 8));

    // The failed request matches nothing and is not remembered, so the next call asks again. That
    // one succeeds and is kept: the third call compares without a request, leaving the total at
    // two.
    EXPECT_FALSE(ExtensionMethod::matchesCurrentErrorImage(&placeholder));
    EXPECT_TRUE(ExtensionMethod::matchesCurrentErrorImage(&placeholder));
    EXPECT_FALSE(ExtensionMethod::matchesCurrentErrorImage(&real));
    EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace
