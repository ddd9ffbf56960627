/*
 * Builds a field from layout characters, plays turns on it and turns it back into characters.
 * Build makes a fresh scene and must come first, since the other methods work on the field it
 * sets. Input is queued and takes effect in the step that follows. Land skips the flight and Shoot
 * goes through a real touch, but both end by stepping until the turn is over.
 */
#include "play/field/field_test.h"

#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "scenes/stage/field.h"

namespace {

// The order of the tests matters: a hidden bubble may still have a kind, and a diamond or a
// cracked stone shares its kind with the plain form. kKinds follows the order of Kind. The stone
// 'h' has index 9 and the grey one 6, so cracked it is kCracked[3], 'm'.
char CharacterOf(const Bubble& bubble) {
    constexpr std::string_view kKinds = "12345*+fghij0zywv~|=&%trqp;<>";
    constexpr std::string_view kCracked = "xklmno";
    const size_t kind = IndexOf(bubble.bubbleColor);
    if (!bubble.IsShown())
        return '-';
    if (bubble.diamondFlag)
        return static_cast<char>('a' + kind);
    if (IsStone(bubble.bubbleColor) && bubble.stoneLife == 1)
        return kCracked.at(kind - IndexOf(Kind::GreyStone));
    return kKinds.at(kind);
}

}  // namespace

void FieldTest::Build(const Rows& rows) {
    std::string layout;
    for (const std::string& row : rows)
        layout += row + std::string(kColumns - row.size(), '-');
    StageDataExtra::Replace(StageDataExtra{.stageCount = 1, .stage = {"30", layout}, .difficultStage = {}});
    WorldManager::worldMode = WorldManager::Mode::Normal;
    WorldManager::SetStageNumber(1);

    engine::World::Current().ClearScene();
    engine::World::Current().Build([this] {
        // The flag is static and outlives the scene, so it is cleared by hand for the new
        // SaveData.
        SaveData::initFlag = false;
        engine::Object::Create("SaveData").Add<SaveData>();
        field = scenes::AddField(scenes::Node::Screen());
    });
    score = 0;
    // The hook belongs to this field and is hung anew at each Build; score sums what the field
    // adds at each release.
    field->bubbleReleaseFuncs.push_back({field.Get(), [this] { score += field->addScoreValue; }});
    Step();
}

void FieldTest::Land(const Landing& landing) {
    field->nextBubble->ChangeBubbleColor(landing.shot);
    // The first flag says beside or below, the second left or right: Right gives true, true and
    // BelowLeft gives false, false.
    field->correctBubble(landing.touched, landing.side == Left || landing.side == Right,
                         landing.side == Right || landing.side == BelowRight);
    FinishTurn();
}

void FieldTest::Hold(engine::Vec2 at) {
    const bool held = engine::Input::CurrentTouch() && engine::Input::CurrentTouch()->IsHeld();
    // A finger already down moves instead of pressing again, so Hold can be called repeatedly.
    engine::Input::Queue(engine::Touch{held ? engine::Touch::Phase::Moved : engine::Touch::Phase::Began, at});
    Step();
}

void FieldTest::Release(engine::Vec2 at) {
    Hold(at);
    engine::Input::Queue(engine::Touch{engine::Touch::Phase::Ended, at});
    Step();
}

void FieldTest::Shoot(engine::Vec2 at, Kind shot) {
    field->nextBubble->ChangeBubbleColor(shot);
    Release(at);
    FinishTurn();
}

void FieldTest::FinishTurn() {
    constexpr int kLongestTurn = 240;  // The flattest shot flies for 170 steps.
    for (int step = 0; step < kLongestTurn && field->IsTurnUnderWay(); ++step)
        Step();
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_FALSE(field->IsTurnUnderWay());
}

FieldTest::Rows FieldTest::Picture() const {
    Rows rows(static_cast<size_t>(field->bubbleTotalY));
    for (const Cell cell : field->grid.Cells())
        rows[static_cast<size_t>(cell.y)] += CharacterOf(field->At(cell));
    // For a row of dashes alone the search gives npos, and npos + 1 is 0, so the whole row is
    // erased.
    for (std::string& row : rows)
        row.erase(row.find_last_not_of('-') + 1);
    // Only empty rows at the bottom go; one between others stays as "".
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

std::string FieldTest::OverlayOf(const Bubble& bubble) {
    return bubble.diamondSprite->IsRunning() ? bubble.diamondSprite->Name() : "";
}
