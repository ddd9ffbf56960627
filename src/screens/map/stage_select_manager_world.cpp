/*
 * Builds one world's path of buttons, fits the camera to it and plays the opening of a stage.
 * `InitStageIcon` settles the world and fills `stageIconsAll`, on which the marker, the camera and
 * `CurrentIcon` depend. The opening runs in three acts, each started by name when a tween of the
 * one before ends: the lock spins away, the frame bounces in with particles, and the windows open.
 * `animeFilter` holds off taps from the first act to the last.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/main_manager.h"
#include "core/sound.h"
#include "core/world/world_manager.h"
#include "engine/device/application.h"
#include "engine/tween/tween.h"
#include "screens/map/stage_icon.h"
#include "screens/map/stage_select_manager.h"

namespace {

using engine::Tween;
using engine::TweenGoal;
using engine::Vec3;

constexpr int kPerWorld = WorldManager::kStagesPerWorld;
constexpr int kStagesBeforeDifficult = 100;

/// How far from the middle of the screen the path's two ends come to rest, clear of the buttons there.
constexpr float kEndOffset = 190;

// Counted from 0. With worlds of 20 stages, a total of 40 gives 1 and 41 gives 2; an empty table
// gives 0.
int LastWorld() {
    return std::max(0, WorldManager::GetStageTotal() - 1) / kPerWorld;
}

/// The chosen world, or else the one that the player has reached; never one beyond the table.
int WorldToShow() {
    // A negative number means that no world was chosen. The cap matters once everything is
    // cleared: 40 stages in worlds of 20 would give 40 / 20 = 2, although the last world is 1.
    const int chosen = WorldManager::GetWorldNumber();
    return std::min(chosen >= 0 ? chosen : WorldManager::GetStageStarsCount() / kPerWorld, LastWorld());
}

float HeightOf(const StageIcon& icon) {
    return icon.transform().Position().y;
}

}  // namespace

void StageSelectManager::InitStageIcon() {
    const int world = WorldToShow();
    // Written back so that the next and previous buttons step from the world on show, not from a
    // negative or capped number.
    WorldManager::SetWorldNumber(world);
    prevWorldButton->SetActive(world > 0);
    // The next world opens only when this one and those before it are cleared: with 20 stages
    // each, world 1 needs 40.
    nextWorldButton->SetActive(world < LastWorld() &&
                               WorldManager::GetStageStarsCount() >= (world + 1) * kPerWorld);
    BuildRows(world);
    emptyNotice->SetActive(stageIconsAll.empty());
    PlaceMarker();
    ShowModeButton();
    background->SetName(WorldManager::GetBackgroundSpriteName());
}

void StageSelectManager::BuildRows(int world) {
    // The last world may be short: of 50 stages in worlds of 20, world 2 gets 10. An empty table
    // gives 0, and no button is made.
    const int count = std::min(WorldManager::GetStageTotal() - world * kPerWorld, kPerWorld);
    const int perRow = static_cast<int>(stageIcons.size());
    for (int index = 0; index < count; ++index) {
        // With four templates to a row, index 6 is a copy of template 2, raised by one
        // `copyOffsetY`.
        const int row = index / perRow;
        engine::Object& button = stageIcons.at(static_cast<size_t>(index % perRow))->object().Clone();
        // The name carries the stage's number, counted on across the worlds, and must be set
        // before `Init` dresses the button.
        button.name = fmt::format("{:03}", world * kPerWorld + index + 1);
        button.transform().SetPosition(button.transform().Position() +
                                       Vec3(0, static_cast<float>(row) * copyOffsetY, 0));
        stageIconsAll.emplace_back(button.Get<StageIcon>())->Init();
    }
    // Hidden only after the loop, because the copies are taken from templates that still show.
    for (const auto& icon : stageIcons)
        icon->object().SetActive(false);
}

void StageSelectManager::PlaceMarker() {
    const auto next = std::ranges::find_if(
        stageIconsAll, [](const auto& icon) { return icon->unlockFlag() && !icon->clearFlag; });
    // No button qualifies when all the open stages of this world are cleared, and then the marker
    // stays hidden.
    nextStageMarker->SetActive(next != stageIconsAll.end());
    if (next == stageIconsAll.end())
        return;
    // Mirrored on the left, so that the apprentice stands towards the middle, clear of the edges' buttons.
    const Vec3 place = (*next)->transform().Position();
    nextStageMarker->transform().SetPosition(place);
    nextStageMarker->transform().SetScale({place.x < -1 ? -1 : 1, 1, 1});
}

void StageSelectManager::ShowModeButton() {
    const bool normal = WorldManager::worldMode == WorldManager::Mode::Normal;
    // In any other mode the button is the way back to Normal, so there it is open whatever the
    // progress.
    const bool open = !normal || WorldManager::GetStageStarsCount() >= kStagesBeforeDifficult;
    const std::string face = std::string(normal ? "stage_icon_2" : "stage_icon_1") +
                             (MainManager::GetLanguageIsJapanese(true) ? "_2" : "");
    difficultWorldButton->GetAllBelow<engine::Sprite>().at(0)->SetName(open ? face : "frame_6_lock2");
    difficultWorldButton->Get<engine::HitArea>()->SetEnabled(open);
    backButton->SetActive(normal);
}

void StageSelectManager::StartDragCamera() {
    // Done before the return below, so a map without stages uses up the flag too, and before
    // `CurrentIcon` reads the stage number.
    if (std::exchange(firstFlag, false))
        WorldManager::SetStageNumber(WorldManager::GetStageStarsCount() - 1);
    if (stageIconsAll.empty())
        return;

    const float low = HeightOf(*stageIconsAll.front()) + kEndOffset;
    // On a short path the two ends would cross. With buttons from 0 to 300, low is 190 and high
    // would be 110; it is raised to 190, and the camera has a single resting place.
    const float high = std::max(low, HeightOf(*stageIconsAll.back()) - kEndOffset);
    dragCamera->range = {low, high};
    cameraDragCollider->centre.y = (low + high) / 2;
    // Two screens in size plus the length of the range, so the area reaches a full screen height
    // beyond either end of the camera's travel.
    cameraDragCollider->size = 2.0f * engine::Application::ScreenSize() + engine::Vec2(0, high - low);

    const StageIcon* icon = CurrentIcon();
    // When the current stage belongs to another world, the camera is sent to the place it already
    // has.
    dragCamera->JumpTo(icon ? HeightOf(*icon) : dragCamera->Place());
}

StageIcon* StageSelectManager::CurrentIcon() const {
    const auto found = std::ranges::find(stageIconsAll, WorldManager::GetStageNumber(),
                                         [](const auto& icon) { return icon->stageIndex; });
    return found == stageIconsAll.end() ? nullptr : found->Get();
}

void StageSelectManager::StartNextStageMotion() {
    // Without a button for the stage, the whole opening is skipped, including the windows at its
    // end.
    const StageIcon* icon = CurrentIcon();
    if (!icon)
        return;
    animeFilter->SetActive(true);
    nextStageMarker->SetActive(false);
    icon->sprite->object().SetActive(false);

    engine::Object& lock = *icon->lockIcon;
    lock.SetActive(true);
    // Two full turns, finished after 0.5 + 1 = 1.5 seconds. The shrinking below takes until 2
    // seconds, so the second act starts while the lock is still vanishing.
    Tween::RotateTo(lock, {.z = 720},
                    {.time = 1, .delay = 0.5f, .onComplete = {object(), "PlayStageParticle"}});
    Tween::ScaleTo(lock, TweenGoal::Of(Vec3(0)), {.time = 1.5f, .delay = 0.5f});
}

void StageSelectManager::PlayStageParticle() {
    // Not null here, since `StartNextStageMotion` found the button before it set off this act.
    const engine::Ref<StageIcon> icon = CurrentIcon();
    stageParticle->transform().SetPosition(icon->transform().Position());
    stageParticle->Play();
    PlayUnlessMuted(*stageSound);
    PlaceMarker();

    engine::Object& frame = icon->sprite->object();
    // The frame's own scale is kept as the goal of the tween before it is set to zero, so the
    // bounce ends at the size it had.
    const Vec3 scale = frame.transform().Scale();
    frame.SetActive(true);
    frame.transform().SetScale(Vec3(0));
    Tween::ScaleTo(
        frame, TweenGoal::Of(scale),
        {.time = 1.5f, .ease = engine::Ease::OutBounce, .onComplete = {object(), "SetNextStageReadyWindow"}});
}

void StageSelectManager::SetNextStageReadyWindow() {
    // Lowered first, so that the windows opened below can take taps.
    animeFilter->SetActive(false);
    CheckUnlock();
    OpenReadyWindow(false);
}
