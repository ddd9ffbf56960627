/*
 * Checks how a layout text becomes a field, and how chosen items are laid into it. The first tests
 * build a field alone and read it back as characters, overlays and queue colours. The FieldItems
 * tests open a whole stage instead, since items come from the save data and their use is sent to
 * the server.
 */
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "play/field/field_test.h"
#include "support/play.h"

namespace {

using Item = BubbleManager::Item;
using FieldBuild = FieldTest;

TEST_F(FieldBuild, EachCharacterIsItsKind) {
    const Rows everyKind{"12345abcde*", "+xfghijklmn", "o0zywv~|=&%", "trqp;<>"};
    Build(everyKind);
    // Reading the field back must give the same characters, so this checks Build and Picture
    // against each other.
    EXPECT_EQ(Picture(), everyKind);
    EXPECT_EQ(field->diamondNum, 5);
    // The stone 'h' and its cracked form 'm' are one kind and differ in the picture's last number.
    EXPECT_EQ(field->At({4, 1}).sprite->Name(), "block_11_1");
    EXPECT_EQ(field->At({9, 1}).sprite->Name(), "block_11_2");

    Build({"1aupqrs?!"});
    Lines overlays;
    // Picture() leaves overlays out, so they are read column by column; the list below follows the
    // characters of the layout.
    for (int x = 0; x < 9; ++x)
        overlays.push_back(OverlayOf(field->At({x, 0})));
    EXPECT_EQ(overlays, (Lines{"", "mage_manual", "block_25_1", "", "num_5", "num_5", "num_5", "block_25_1",
                               "block_25_1"}));

    // \xff is negative where char is signed, so a lookup by character must cope with that too.
    Build({"1Z9 \xff-2"});
    EXPECT_EQ(Picture(), Rows{"1-----2"}) << "what is unknown or missing is empty";

    // Random cells are drawn anew by each Build, so one round could pass by luck.
    for (int round = 0; round < 10; ++round) {
        Build({"3?!"});
        EXPECT_EQ(field->nextBubble->bubbleColor, Kind::Green) << "a random cell brings no colour of its own";
    }
}

class FieldItems : public support::Play {
protected:
    /// Opens a stage with this layout, with two of every item in hand and all of them chosen.
    BubbleManager& Open(const std::string& layout) {
        // The layout goes into both sets of stages, and before the scene loads, as the field is
        // built from it then.
        StageDataExtra::Replace(StageDataExtra{1, {"30", layout}, 1, {"30", layout}});
        Start();
        SaveData::Data& data = SaveData::instance->data;
        data.bombBubblePoint = data.allColorBubblePoint = data.sameColorBubblePoint = data.reflectionPoint =
            2;
        for (const Item item : {Item::Bomb, Item::AllColor, Item::SameColor, Item::Reflection})
            BubbleManager::SetItemUseFlag(item, true);
        engine::Scenes::Load("Stage");
        game->Settle();
        return *engine::FindFirst<BubbleManager>();
    }
};

TEST_F(FieldItems, EachTakesAPlainCellOfItsOwnOrIsNotSpent) {
    // Only '1' and '2' are plain cells. The bomb and the wild bubble take them in either order,
    // the third item finds none left, and reflection needs no cell.
    const BubbleManager& field = Open("12a?f");
    EXPECT_EQ(WorldManager::GetStageNumber(), 1);
    EXPECT_THAT((std::array{field.At({0, 0}).bubbleColor, field.At({1, 0}).bubbleColor}),
                testing::UnorderedElementsAre(Kind::Bomb, Kind::Wild));
    EXPECT_TRUE(field.reflectFlag);
    EXPECT_EQ(std::ssize(field.rayBubbles), field.rayBubblerayBubbleTotalReflection);

    const SaveData::Data& data = SaveData::instance->data;
    // The item that found no cell keeps its 2, and three uses are sent, not four. The choice is
    // cleared for all four.
    EXPECT_THAT((std::array{data.bombBubblePoint, data.allColorBubblePoint, data.sameColorBubblePoint,
                            data.reflectionPoint}),
                testing::ElementsAre(1, 1, 2, 1));
    EXPECT_THAT(BubbleManager::itemUseFlag, testing::Each(false));
    EXPECT_EQ(Sent("/history/insertUserItems").size(), 3u);
}

TEST_F(FieldItems, TakeTheColourOfTheirCellOffTheField) {
    // The bomb takes the only plain cell and leaves the diamond's red as the one colour to draw.
    // The queue is random, hence the rounds.
    for (int round = 0; round < 5; ++round) {
        const BubbleManager& field = Open("2a");
        ASSERT_EQ(field.At({0, 0}).bubbleColor, Kind::Bomb);
        EXPECT_EQ(field.nextBubble->bubbleColor, Kind::Red) << "green has gone";
        EXPECT_EQ(field.nextNextBubble->bubbleColor, Kind::Red);
    }
}

}  // namespace
