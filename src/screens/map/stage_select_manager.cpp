/*
 * Joins the map screen to the save and to the world state: `Start` builds the path, `Update`
 * copies the save's counters to the labels, and `Receivers` maps message names to methods. The
 * mode, the world and the two flags are static, so a choice made here outlasts the scene. The
 * buttons that change mode or world therefore only write that state, and the next map reads it in
 * `InitStageIcon` and `StartDragCamera`.
 */
#include "screens/map/stage_select_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "screens/map/heart.h"

namespace {

using Mode = WorldManager::Mode;

constexpr int kLivesInAPack = 5;

// One counter may stand in several windows, hence a list of labels. An empty list is allowed and
// changes nothing.
void SetAll(const StageSelectManager::Labels& labels, std::string_view text) {
    for (const auto& label : labels)
        label->SetText(text);
}

std::string Times(int count) {
    return fmt::format("x{}", count);
}

// `firstFlag` makes the next `StartDragCamera` pick the stage afresh from the progress.
// `ChangeWorld` leaves the flag alone, so paging through the worlds does not move the current
// stage.
void ChangeMode(engine::Object& filter, Mode mode) {
    filter.SetActive(true);
    WorldManager::worldMode = mode;
    StageSelectManager::firstFlag = true;
}

// The range is kept elsewhere: `InitStageIcon` hides the button at either end, `WorldToShow` caps
// a number beyond the last world, and a negative one counts as no choice.
void ChangeWorld(engine::Object& filter, int step) {
    filter.SetActive(true);
    WorldManager::SetWorldNumber(WorldManager::GetWorldNumber() + step);
}

}  // namespace

// The names are looked up as text, also by this class itself: `PlayStage`, `PlayStageParticle` and
// `SetNextStageReadyWindow` are passed as strings to run when an animation ends. Rename them in
// both places.
void StageSelectManager::Receivers(engine::ReceiverTable<StageSelectManager>& on) {
    on("Play", &StageSelectManager::Play);
    on("PlayStage", &StageSelectManager::PlayStage);
    on("UseItem", &StageSelectManager::UseItem);
    on("SetNextWorld", &StageSelectManager::SetNextWorld);
    on("SetPrevWorld", &StageSelectManager::SetPrevWorld);
    on("SetDifficultWorld", &StageSelectManager::SetDifficultWorld);
    on("SetWednesdayWorld", &StageSelectManager::SetWednesdayWorld);
    on("SetEvent1World", &StageSelectManager::SetEvent1World);
    on("SetCameraTargetIcon", &StageSelectManager::SetCameraTargetIcon);
    on("OpenShopWindow", &StageSelectManager::OpenShopWindow);
    on("OpenDiamondShopWindow", &StageSelectManager::OpenDiamondShopWindow);
    on("BuySuccessLifePoint", &StageSelectManager::BuySuccessLifePoint);
    on("SetRankingToStage", &StageSelectManager::SetRankingToStage);
    on("HideAsterAndGameFeat", &StageSelectManager::HideAsterAndGameFeat);
    on("PlayStageParticle", &StageSelectManager::PlayStageParticle);
    on("SetNextStageReadyWindow", &StageSelectManager::SetNextStageReadyWindow);
}

void StageSelectManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(background, dragCamera, cameraDragCollider, nextStageMarker, emptyNotice, stageParticle,
                 stageSound, animeFilter, backButton, nextWorldButton, prevWorldButton, difficultWorldButton,
                 restLifeText, timerLabel, diamondNum, stageStarNum, heart, asterAndGameFeatRight,
                 lifePointBuyWindow, shopWindow, diamondShopWindow, readyWindow, readyTitle, uiDraggablePanel,
                 goalWindow, treasureWindow, treasureItem, treasureNum, treasureSprite, unlockWindow,
                 unlockItemSprite, unlockItemName, unlockPowerText);
    // `BuildRows` divides by the length of this list, so it needs at least one template.
    if (stageIcons.empty())
        wiring.Report("there are no template buttons");
}

void StageSelectManager::OnCreate() {
    MainManager::AllSpriteTranslationJapanese();
}

void StageSelectManager::Start() {
    // The order matters: the camera's range and the opening both look up buttons that
    // `InitStageIcon` makes, and `StartDragCamera` may still change the current stage, whose
    // button the opening then animates.
    InitStageIcon();
    StartDragCamera();
    // Read and cleared in one step, because the static flag would otherwise replay the opening on
    // later maps.
    if (std::exchange(autoNextStageOpen, false))
        StartNextStageMotion();
    stageStarNum->SetText(std::to_string(WorldManager::getStageStarsNum()));
}

void StageSelectManager::Update() {
    const SaveData::Data& data = SaveData::instance->data;
    const int seconds = static_cast<int>(data.addChanceTimer);
    // Lives beyond those that the hearts can show. At zero or below, the shop's label gets a blank
    // instead of a number.
    const int spareLives = data.chancePoint - Heart::kShown;
    restLifeText->SetText(Times(data.chancePoint));
    // The fraction of a second was cut off above, so 125.9 seconds shows as 02:05.
    timerLabel->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    diamondNum->SetText(std::to_string(data.diamondPoint));

    SetAll(shopLifeList, spareLives > 0 ? fmt::format("+{}", spareLives) : " ");
    SetAll(shopContinueList, Times(data.continuePoint));
    SetAll(shopStarBubbleList, Times(data.starBubblePoint));
    SetAll(shopLifeLimitPlusList, Times(data.chanceMax));
    SetAll(shopAllColorList, Times(data.allColorBubblePoint));
    SetAll(shopSameColorList, Times(data.sameColorBubblePoint));
    SetAll(shopBombBubbleList, Times(data.bombBubblePoint));
    SetAll(shopReflectionList, Times(data.reflectionPoint));

    // Items can be bought while the window stands open.
    if (readyWindow->openFlag())
        ShowItems();
}

void StageSelectManager::SetNextWorld() {
    ChangeWorld(*animeFilter, 1);
}

void StageSelectManager::SetPrevWorld() {
    ChangeWorld(*animeFilter, -1);
}

void StageSelectManager::SetDifficultWorld() {
    ChangeMode(*animeFilter, WorldManager::worldMode == Mode::Normal ? Mode::Difficult : Mode::Normal);
}

void StageSelectManager::SetWednesdayWorld() {
    ChangeMode(*animeFilter, Mode::Wednesday);
}

void StageSelectManager::SetEvent1World() {
    ChangeMode(*animeFilter, Mode::Event1);
}

void StageSelectManager::SetCameraTargetIcon(const std::string& index) {
    // Leading zeros are accepted, so "012" selects stage 12. Text that does not start with a
    // number, or one too large for an int, leaves the current stage as it was.
    if (int number = 0; std::from_chars(index.data(), index.data() + index.size(), number).ec == std::errc())
        WorldManager::SetStageNumber(number);
}

void StageSelectManager::BuySuccessLifePoint() {
    SaveData::AddTo(SaveData::instance->data.chancePoint, kLivesInAPack);
    SaveData::instance->Save();
}

void StageSelectManager::SetRankingToStage() {
    MainManager::instance->SetRankingToStage();
}
