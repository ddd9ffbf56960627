/*
 * Bakes small SVG sheets into an atlas and checks the index, the packed pixels and the error
 * messages. The fixture writes a palette, shared shapes and one sheet into a temporary directory;
 * a test then adds or changes a source, calls `Bake` and looks at what it left in `out`. Lengths
 * in a sheet come out as twice as many pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/art/atlas.h"
#include "bake/art/files.h"
#include "bake/art/image.h"
#include "support/temp_dir.h"

namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ArtBake : public testing::Test {
protected:
    ArtBake() {
        std::filesystem::create_directory(dir / "main");
        SetColor("#ff8000");
        // The delimiter `svg` is needed because `var(--amber)"` contains the two characters that
        // would end a plain raw string.
        art::WriteFile(dir / "defs.svg", R"svg(<svg>
            <rect id="square" width="4" height="4" fill="var(--amber)" opacity=".6"/>
            <use id="left-half" href="#square"/></svg>)svg");
        WriteSheet("tiles", R"(<svg id="tile" x="50" y="9" width="8" height="4" data-border="1 0 2 3">
            <use href="#left-half"/></svg>)");
    }

    // Replaces the whole palette, so `--amber` is the one colour it defines.
    void SetColor(const std::string& hex) { art::WriteFile(dir / "palette.css", "--amber: " + hex + ";"); }

    void WriteSheet(const std::string& name, const std::string& sprites) {
        art::WriteFile(dir / "main" / (name + ".svg"), "<svg>" + sprites + "</svg>");
    }

    // Uses the same `cache` and `out` each time, so a second call within a test meets what the
    // first one left.
    nlohmann::json Bake() {
        art::BakeAtlas(art::SheetReader(dir.Path()), dir / "main", dir / "cache", dir / "out");
        return nlohmann::json::parse(art::ReadFile(dir / "out/main.json"));
    }

    // Reads the shared page, so it suits only sprites on page 0. Negative offsets reach into the
    // padding.
    art::Pixel PackedPixel(const nlohmann::json& sprite, int x, int y) {
        const std::vector<int> rect = sprite["rect"];
        return art::Image::Load(dir / "out/main.png").At(rect[0] + x, rect[1] + y);
    }

    support::TempDir dir;
};

TEST_F(ArtBake, PacksSpritesWithNoFringesAndGivesPicturesTheirOwnPage) {
    WriteSheet("sky",
               R"(<svg id="sky" width="6" height="5" data-page="own"><rect width="6" height="5"/></svg>)");
    const nlohmann::json index = Bake();

    EXPECT_EQ(index["pages"][1],
              R"({"width": 12, "height": 10, "bands": [{"file": "sky.jpg", "height": 10}]})"_json);
    EXPECT_EQ(index["sprites"]["sky"]["page"], 1);
    const nlohmann::json& tile = index["sprites"]["tile"];
    EXPECT_EQ(tile, R"({"page": 0, "rect": [2, 2, 16, 8], "border": [2, 0, 4, 6]})"_json);
    // The square is 4 units wide, so pixels 0 to 7 are filled and 8 is the first clear one.
    // Opacity .6 gives alpha 0.6 * 255 = 153.
    EXPECT_THAT(PackedPixel(tile, 7, 7), FieldsAre(255, 128, 0, 153)) << "alpha is straight";
    EXPECT_THAT(PackedPixel(tile, 8, 7), FieldsAre(255, 128, 0, 0)) << "colour bleeds into clear pixels";
    EXPECT_THAT(PackedPixel(tile, -2, -2), FieldsAre(255, 128, 0, 153)) << "edges fill the padding";
}

TEST_F(ArtBake, SavesATallPageInBandsThatStackUpToIt) {
    WriteSheet("tall", R"svg(<svg id="tall" width="2" height="1000" data-page="own">
        <rect y="500" width="2" height="500" fill="var(--amber)"/></svg>)svg");
    const nlohmann::json index = Bake();

    EXPECT_EQ(index["pages"][1], R"({"width": 4, "height": 2000, "bands": [
        {"file": "tall-0.png", "height": 1000}, {"file": "tall-1.png", "height": 1000}]})"_json);
    const art::Image top = art::Image::Load(dir / "out/tall-0.png");
    const art::Image bottom = art::Image::Load(dir / "out/tall-1.png");
    EXPECT_EQ(top.Height() + bottom.Height(), 2000);
    EXPECT_EQ(top.At(0, 0).a, 0);
    // The rectangle starts at y = 500, which is pixel row 1000, the first row of the second band.
    EXPECT_THAT(bottom.At(0, 0), FieldsAre(255, 128, 0, 255));
}

TEST_F(ArtBake, RedrawsASpriteWhenSomethingItReachesChanges) {
    Bake();
    // The tile's own sheet stays unchanged: it reaches this colour through two `use` links, so the
    // cache has to follow those as well.
    SetColor("#0000ff");
    EXPECT_THAT(PackedPixel(Bake()["sprites"]["tile"], 0, 0), FieldsAre(0, 0, 255, 153));
}

TEST_F(ArtBake, NamesTheSheetAndTheMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<svg id="tile" width="1" height="1"/>)", R"("tile" is in both)"},
        {R"(<g id="square"/>)", R"("square" is used twice)"},
        {R"svg(<g fill="var(--puce)"/>)svg", R"(no colour "puce")"},
        {R"(<svg id="a" width="1" height="1"><use href="#lost"/></svg>)", R"(nothing has the id "lost")"},
        {R"(<svg id="a" width="4" height="4" data-border="2 1 2 1"/>)", "data-border"},
        {R"(<svg id="a" width="4"/>)", "height"},
        {"\n\n<g></svg>", "line 3"},
    };
    for (const auto& [sprites, message] : cases) {
        WriteSheet("faulty", sprites);
        EXPECT_THAT([&] { Bake(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("faulty.svg"), HasSubstr(message))));
    }
}

}  // namespace
