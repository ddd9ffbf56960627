/*
 * Shows the lives as a row of hearts and plays the flight of the one that is spent. Start clones
 * hearts and frames from two templates, and Update matches the visible hearts to the record.
 * PlayAnimation sends the last visible heart to the target; when that tween ends it calls
 * PlayParticle by name, which bursts the heart and passes the caller's message on.
 */
#include "screens/map/heart.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/save/save_data.h"
#include "core/sound.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tween.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenGoal;
using engine::Vec3;

constexpr float kPitch = 50;
constexpr float kFlightTime = 1.25f;

int Lives() {
    return SaveData::instance->data.chancePoint;
}

}  // namespace

void Heart::Describe(engine::Wiring& wiring) const {
    wiring.Needs(animeFilter, heartBase, heartFrame, fallTarget, heartParticle, heartLoopParticle,
                 heartSound);
}

void Heart::Start() {
    for (int i = 0; i < kShown; ++i) {
        // Hearts and frames alike take heartBase's parent and transform, so each pair shares one
        // place. The fifth pair, at i = 4, stands 200 to the right of the first.
        const auto copy = [&](const engine::Object& original, std::string_view prefix) -> engine::Object& {
            engine::Object& made = original.Clone(heartBase->Parent());
            made.name = fmt::format("{}{}", prefix, i + 1);
            made.transform().CopyFrom(heartBase->transform());
            made.transform().SetPosition(made.transform().Position() +
                                         Vec3(kPitch * static_cast<float>(i), 0, 0));
            return made;
        };
        // Only hearts are listed, as the frames stay visible whatever the number of lives.
        heartList.emplace_back(copy(*heartBase, "heart_"));
        copy(*heartFrame, "heart_frame_");
    }
    heartBase->SetActive(false);
    heartFrame->SetActive(false);
}

void Heart::Update() {
    int index = 0;
    for (const auto& heart : heartList)
        heart->SetActive(index++ < Lives());
}

void Heart::PlayAnimation(engine::Ref<engine::Object> targetObjectData, std::string targetFuncData) {
    targetObject = targetObjectData;
    targetFunc = std::move(targetFuncData);
    animeFilter->SetActive(true);
    if (Lives() <= 0)
        return;
    // With 3 lives this is index 2, and with 8 the cap makes it index 4. The check above keeps the
    // index from falling below 0.
    flying = heartList.at(static_cast<size_t>(std::min(Lives(), kShown) - 1));

    heartLoopParticle->transform().SetPosition(flying->transform().Position());
    heartLoopParticle->object().SetParentInPlace(flying.Get());
    heartLoopParticle->Play();

    // Taken in world space, since the target need not share the hearts' parent.
    const Vec3 goal = fallTarget->transform().WorldPosition();
    Tween::MoveTo(*flying, {.x = goal.x, .y = goal.y},
                  {.time = kFlightTime,
                   .ease = Ease::InOutCubic,
                   .inWorld = true,
                   .onComplete = {object(), "PlayParticle"}});
    Tween::ScaleTo(*flying, TweenGoal::Of(flying->transform().Scale() * 2.0f),
                   {.time = kFlightTime, .ease = Ease::InCubic});
}

void Heart::PlayParticle() {
    heartParticle->transform().SetPosition(flying->transform().Position());
    heartParticle->Play();
    PlayUnlessMuted(*heartSound);
    // The caller's message goes out when the spin ends at 0.3, while the shrinking still runs on
    // to 1.5.
    Tween::RotateTo(*flying, {.z = 720}, {.time = 0.3f, .onComplete = {targetObject, targetFunc}});
    Tween::ScaleTo(*flying, TweenGoal::Of(Vec3(0)), {.time = 1.5f});
}
