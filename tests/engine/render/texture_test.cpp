/*
 * Writes small PNG files and has a texture stack them into one picture. Striped stores the row
 * number in the pixels, so a band that is missing, shifted or out of order changes the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/storage/file.h"
#include "support/temp_dir.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A picture `width` wide whose every pixel tells its row.
engine::Image Striped(int width, int height, int firstRow) {
    engine::Image image = engine::Image::OfSize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.At(x, y)[0] = static_cast<uint8_t>(firstRow + y);
            // The alpha is set to opaque; the other two channels play no part.
            image.At(x, y)[3] = 255;
        }
    }
    return image;
}

class Bands : public testing::Test {
protected:
    engine::Texture::Band Write(const std::string& name, const engine::Image& image) {
        engine::ReplaceFile(dir / name, image.EncodePng());
        return {dir / name, image.height};
    }

    support::TempDir dir;
};

TEST_F(Bands, StackUpIntoOnePictureWhetherReadAtOnceOrAhead) {
    // The bands have 2, 5 and 1 rows and start at 0, 2 and 7, so stacked they equal one striped
    // picture of 8 rows. The texture may have up to 12, and its picture still ends at 8.
    const std::vector<engine::Texture::Band> bands{
        Write("a.png", Striped(3, 2, 0)), Write("b.png", Striped(3, 5, 2)), Write("c.png", Striped(3, 1, 7))};
    const engine::Texture now(bands, 3, 12);
    const engine::Texture ahead(bands, 3, 12);
    ahead.Prefetch();

    EXPECT_EQ(now.Pixels(), Striped(3, 8, 0));
    EXPECT_EQ(ahead.Pixels(), Striped(3, 8, 0));
}

TEST_F(Bands, ThatDoNotFitTheirPlaceAreRefused) {
    const engine::Texture::Band band = Write("a.png", Striped(3, 2, 0));
    const std::pair<std::vector<engine::Texture::Band>, int> misfits[] = {
        {{{band.file, 3}}, 3},  // shorter than its index says
        {{band}, 4},            // narrower than the picture
        {{{dir / "lost.png", 2}}, 3},
    };
    for (const auto& [bands, width] : misfits) {
        // The file name in the message tells which misfit was let through.
        EXPECT_THROW(engine::Texture(bands, width, 8).Pixels(), std::runtime_error) << bands[0].file;
    }
    EXPECT_THAT(
        [&] {
            // Two bands of 2 rows make 4, one more than the 3 allowed. The constructor must notice
            // this from the row counts it is given, without a call to Pixels.
            engine::Texture({band, band}, 3, 3);
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("at most its 3 rows")));
}

}  // namespace
