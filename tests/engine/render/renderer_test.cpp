/*
 * Draws small scenes into a real window and reads single pixels back from the captured frame. A
 * test adds sprites or labels under the screen node, calls Draw, which draws and then captures,
 * and looks up colours by logical position with At. At reads the last capture, so a change to a
 * sprite shows only after another Draw.
 */
#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

#include "engine/runtime.h"
#include "engine/widgets/panel.h"
#include "host/window.h"
#include "scenes/kit/node.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kBlue = 0x0000ff;
constexpr uint32_t kNothing = 0x000000;

class Drawing : public testing::Test {
protected:
    static engine::Sprite& AddBox(scenes::Node parent, uint32_t rgb, Vec2 size) {
        engine::Sprite& box = parent.AddSprite("Box", "white", {0, 0}, size);
        box.color = Color::Hex(rgb);
        return box;
    }

    int Draw() {
        const int calls = window.Draw();
        frame = window.Renderer().Capture();
        return calls;
    }

    /// The colour at a point of the logical screen.
    uint32_t At(Vec2 point) const {
        // Two logical units make one pixel, the origin is the centre, and y is turned round
        // because image rows run downwards. The point (50, 50) is pixel (325, 188).
        const glm::ivec2 pixel(Vec2(kWidth, kHeight) / 2.0f + Vec2(point.x, -point.y) / 2.0f);
        const uint8_t* bytes = frame.At(pixel.x, pixel.y);
        return static_cast<uint32_t>(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
    }

    // Half the logical height, and much wider than the screen's shape.
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 427;

    // The order matters: the window and the nodes are made after the runtime and destroyed before
    // it.
    engine::Runtime runtime;
    host::Window window{kWidth, kHeight};
    scenes::Node ui = scenes::Node::Screen();
    engine::Image frame;
};

TEST_F(Drawing, StaysInsideTheLetterboxAndEachPanelsClip) {
    const scenes::Node panel = ui.AddPanel("Clipped", 1);
    panel.object().Get<engine::Panel>()->clip = engine::Rect{0, 0, 100, 100};
    // Large enough to cover the whole clip even when turned by 30 degrees, so the edges seen are
    // those of the clip, which stays upright.
    AddBox(panel, kRed, {2000, 2000}).transform().SetAngles({0, 0, 30});
    // Its depth of 99 does not lift it over the red box, because depth orders sprites within their
    // own panel.
    AddBox(ui, kBlue, {2000, 2000}).depth = 99;
    ui.AddLabel("Text", "あA", {0, -200}, scenes::Cream(30)).depth = 100;

    EXPECT_EQ(Draw(), 1) << "sprites, text and clipping share one draw call";
    EXPECT_EQ(At({50, 50}), kRed);
    EXPECT_EQ(At({50, -10}), kBlue);
    EXPECT_EQ(At({110, 50}), kBlue);
    // These two points are pixel columns 183 and 177, just inside and just outside the left edge
    // of the picture.
    EXPECT_EQ(At({-234, 420}), kBlue);
    EXPECT_EQ(At({-246, 420}), kNothing);
}

TEST_F(Drawing, FillsFromTheLeftOrClockwiseFromTheTop) {
    engine::Sprite& box = AddBox(ui, kRed, {200, 200});
    // Filled from the left, 0.3 of 200 is 60, so the red ends at x = -40, between the two points
    // tested.
    box.fillAmount = 0.3f;

    box.fill = engine::Sprite::Fill::Horizontal;
    Draw();
    EXPECT_EQ(At({-46, 0}), kRed);
    EXPECT_EQ(At({-34, 0}), kNothing);

    // 0.3 of a turn is 108 degrees, 18 past the right-hand side. The point (90, -20) lies about 13
    // degrees past it and is filled, while (90, -40) lies about 24 past it and is not.
    box.fill = engine::Sprite::Fill::Radial;
    Draw();
    EXPECT_EQ(At({90, 90}), kRed);
    EXPECT_EQ(At({90, -20}), kRed);
    EXPECT_EQ(At({90, -40}), kNothing);
    EXPECT_EQ(At({-20, 90}), kNothing);
}

TEST_F(Drawing, TextLooksTheSameAfterTheGlyphCacheHasOverflowed) {
    engine::Label& label = ui.AddLabel("Text", "魔導書", {0, 0}, scenes::Cream(150));
    const auto ink = [this] {
        Draw();
        // Pixels blended at the edges of a stroke have other values, so this counts the solid ink.
        return static_cast<double>(
            std::ranges::count_if(frame.bytes, [](uint8_t byte) { return byte == 0xf8; }));
    };
    const double fresh = ink();
    ASSERT_GT(fresh, 1000) << "pixels of the cream's green";

    // 300 rounds with three new characters each, at sizes from 140 to 159, ask for far more glyphs
    // than the cache can hold at once.
    for (char32_t kanji = U'一'; kanji < U'一' + 900; kanji += 3) {
        label.SetText(utf8::utf32to8(std::u32string{kanji, kanji + 1, kanji + 2}));
        label.fontSize = static_cast<float>(140 + kanji % 20);
        window.Draw();
    }

    label.SetText("魔導書");
    label.fontSize = 151;  // Not drawn before, so it needs room.
    // One size larger adds little over 1 percent of ink, so a tenth leaves room for that but not
    // for a lost or wrong glyph.
    EXPECT_NEAR(ink(), fresh, fresh / 10);
}

}  // namespace
