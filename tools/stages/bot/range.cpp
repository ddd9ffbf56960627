/*
 * Plays a layout through the real field by queuing touches and stepping the engine until each turn
 * ends. The save record is made once and kept, while every play replaces the stage data and builds
 * a new scene, in that order.
 */
#include "stages/bot/range.h"

#include "core/save/save_data.h"
#include "core/world/stage_data.h"
#include "scenes/stage/field.h"
#include "stages/bot/bot.h"

namespace stages {

Range::Range() {
    engine::Object& record = engine::Object::Create("SaveData");
    record.KeepAcrossScenes();
    SaveData::initFlag = false;
    record.Add<SaveData>().data.muteFlag = true;
}

std::optional<int> Range::Play(const Layout& layout, uint64_t seed, int mostShots) {
    constexpr float kReach = 200;  // From the shot to the finger.

    StageDataExtra::Replace(StageDataExtra{.stage = {std::to_string(mostShots), layout}});
    StageData::stageNumber = 1;
    engine::Ref<BubbleManager> field;
    engine::World::Current().ClearScene();
    engine::World::Current().Build([&field] { field = scenes::AddField(scenes::Node::Screen()); });
    // Reseeded after the field is built and before its first step, so what the steps draw follows
    // from the seed.
    engine::Random() = engine::RandomStream(seed);
    runtime.Step();

    Bot bot(seed);
    for (int shots = 1; shots <= mostShots && !field->ballUnderMaxFlag; ++shots) {
        const Bot::Move move = bot.Choose(*field);
        if (move.swaps)
            field->SwapNextBubble();
        for (const auto phase : {engine::Touch::Phase::Began, engine::Touch::Phase::Ended}) {
            engine::Input::Queue(engine::Touch{phase, field->nextBubblePos + move.heading * kReach});
            runtime.Step();
        }
        while (field->IsTurnUnderWay())
            runtime.Step();
        // Checked before the loop looks at ballUnderMaxFlag again, so a shot that clears the field
        // and also loses it counts as a clear.
        if (field->diamondNum <= 0)
            return shots;
    }
    return std::nullopt;
}

}  // namespace stages
