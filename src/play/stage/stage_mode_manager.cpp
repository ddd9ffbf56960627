/*
 * Sets a stage up and keeps its display in step with the play. `Start` reads the stage's shots,
 * sizes the three star gauges from them and may end with an offer. From then on `Update` redraws
 * gauges, marks and counters from the shots left, the bubble manager's count and the save, so
 * other methods change those values and leave the drawing to it. Messages reach the private
 * methods by name, through the receiver table.
 */
#include "play/stage/stage_mode_manager.h"

#include <fmt/core.h>

#include <cstdlib>

#include "core/main_manager.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tween.h"
#include "screens/shop/buy_diamond_window.h"

namespace {

void ShowCount(const StageModeManager::Labels& labels, std::string_view prefix, int count) {
    for (const engine::Ref<engine::Label>& label : labels)
        label->SetText(fmt::format("{}{}", prefix, count));
}

}  // namespace

// Senders know these methods by the string alone, so a method can be renamed freely but its string
// can't. `PlayPlusOneAnimation`, for one, names its end handler this way.
void StageModeManager::Receivers(engine::ReceiverTable<StageModeManager>& on) {
    on.Inherit<GameManager>();
    on("RestTouchDecrement", &StageModeManager::RestTouchDecrement);
    on("CheckResult", &StageModeManager::CheckResult);
    on("GetDiamond", &StageModeManager::GetDiamond);
    on("Continue", &StageModeManager::Continue);
    on("OpenGameOver", &StageModeManager::OpenGameOver);
    on("OnClickBubblePlusButton", &StageModeManager::OnClickBubblePlusButton);
    on("OnClickStarBubbleButton", &StageModeManager::OnClickStarBubbleButton);
    on("UseStarBubble", &StageModeManager::UseStarBubble);
    on("CloseStarBubbleWindow", &StageModeManager::CloseStarBubbleWindow);
    on("OpenLifePointBuyWindow", &StageModeManager::OpenLifePointBuyWindow);
    on("OpenStarBubbleBuyWindow", &StageModeManager::OpenStarBubbleBuyWindow);
    on("BuySccessContinueTicket", &StageModeManager::BuySccessContinueTicket);
    on("BuySuccessLifePoint", &StageModeManager::BuySuccessLifePoint);
    on("BuySuccessStarBubble", &StageModeManager::BuySuccessStarBubble);
    on("OpenGearSetting", &StageModeManager::OpenGearSetting);
    on("OpenShopWindow", &StageModeManager::OpenShopWindow);
    on("OnClickShopButton", &StageModeManager::Stop);
    on("OpenDiamondShopWindow", &StageModeManager::OpenDiamondShopWindow);
    on("Retry", &StageModeManager::Retry);
    on("StageBack", &StageModeManager::StageBack);
    on("PlayPlusOneAnimationEnd", &StageModeManager::PlayPlusOneAnimationEnd);
}

void StageModeManager::Describe(engine::Wiring& wiring) const {
    GameManager::Describe(wiring);
    // `rewardWindow` is not listed, since a scene may have none; `OfferReward` tests for it.
    wiring.Needs(analyticsPageView, stageNumberText, restTouchLabel, plusOneLabel, clearBubbleA,
                 clearBubbleARestLabel, starGauge1, starGauge2, starGauge3, gearSetting, continueWindow,
                 continueYesButton, continueNoButton, countDown, continueTicketBuyButton, starBubbleWindow,
                 shopWindow, diamondShopWindow, lifePointBuyButton, starBubbleBuyButton);
    DescribeAll(clearCallMethodList, wiring);
}

void StageModeManager::OnCreate() {
    const int number = WorldManager::GetStageNumberAsServer();
    // The sign is written apart so that the digits keep their padding: 7 gives Stage007 and -7
    // gives Stage-007.
    analyticsPageView->page = fmt::format("Stage{}{:03}", number < 0 ? "-" : "", std::abs(number));
    if (endlessFlag) {
        // Raises a number below 1 to the first stage and leaves a run in progress alone: 0 becomes
        // 1, 12 stays 12.
        StageData::stageNumber = std::max(StageData::stageNumber, 1);
        WorldManager::worldMode = WorldManager::Mode::Normal;
    }
    MainManager::AllSpriteTranslationJapanese();
}

void StageModeManager::Start() {
    Init();
    const int stage = WorldManager::GetStageNumber();
    restTouchTotal = std::max(WorldManager::GetRestTouchTotal(stage), 0);
    restTouch(restTouchTotal);
    for (const engine::Ref<TouchMessage>& button : backButtons) {
        button->nextSceneName = endlessFlag ? "ModeSelect" : WorldManager::GetMapSceneName(stage);
    }
    stageNumberText->SetText(std::to_string(stage));
    continueWindow->Close();
    AskToContinue();
    resultWindow->InitStar();
    // The star limits cut the shots into bands: 20 shots give widths of 5, 3 and 12. With 8 shots
    // or fewer the third band gets no width, as `setBubble` turns a negative number into 0.
    starGauge1->setBubble(STAR_2_NUM);
    starGauge2->setBubble(STAR_3_NUM - STAR_2_NUM);
    starGauge3->setBubble(restTouchTotal - STAR_3_NUM);
    MainManager::instance->OpenInformationDialog(MainManager::TitleVerCheck);
    OfferReward();
}

void StageModeManager::Update() {
    UpdateTimer();
    UpdateGauges();
    UpdateCounters();
    // The stop is repeated for as long as either window is open, so whatever resumes the play has
    // to close the window too.
    if (continueWindow->openFlag() || starBubbleWindow->openFlag())
        Stop();
}

void StageModeManager::restTouch(int shots) {
    // The count is changed only here, which keeps the label equal to it. A decrement at 0 stays at
    // 0.
    restTouchValue = std::max(shots, 0);
    restTouchLabel->SetText(std::to_string(restTouchValue));
}

void StageModeManager::UpdateTimer() {
    playTime += engine::Time::kDelta;
}

void StageModeManager::UpdateGauges() {
    // Only the band that holds the count is updated; the ones above keep their last value. That
    // works because shots go one at a time: 8 left sets the third gauge to 0, and 7 left then sets
    // the second to 2. A larger drop could skip a limit and leave a higher bar partly full.
    if (restTouch() >= STAR_3_NUM)
        starGauge3->updateBubble(restTouch() - STAR_3_NUM);
    else if (restTouch() >= STAR_2_NUM)
        starGauge2->updateBubble(restTouch() - STAR_2_NUM);
    else
        starGauge1->updateBubble(restTouch());
    // The marks count from 1: with 6 shots left `StarsFor` gives 2, so the first two show. The
    // first shows even at 0 shots.
    for (int stars = 1; const engine::Ref<engine::Object>& mark : starMarks)
        mark->SetActive(stars++ <= StarsFor(restTouch()));
}

void StageModeManager::UpdateCounters() const {
    clearBubbleARestLabel->SetText(std::to_string(std::max(bubbleManager->diamondNum, 0)));
    // This only switches it on. When the count falls back to 0 it stays visible and reads 0.
    if (bubbleManager->diamondNum > 0)
        clearBubbleA->SetActive(true);

    const SaveData::Data& data = SaveData::instance->data;
    ShowCount(shopLifeList, "x", data.chancePoint);
    ShowCount(shopContinueList, "x", data.continuePoint);
    ShowCount(shopStarBubbleList, "x", data.starBubblePoint);
    ShowCount(shopLifeLimitPlusList, "x", data.chanceMax);
    ShowCount(shopDiamondList, "", data.diamondPoint);
}

void StageModeManager::PlayPlusOneAnimation() {
    plusOneLabel->SetActive(true);
    // The end of the tween sends the message that hides the label again.
    engine::Tween::MoveTo(
        *plusOneLabel, {.y = 50},
        {.time = 0.8f, .ease = engine::Ease::Linear, .onComplete = {object(), "PlayPlusOneAnimationEnd"}});
}

void StageModeManager::GetDiamond() {
    // `AddTo` changes the save through this reference, so after it `diamonds` is the new balance.
    // The old one is copied first because the report carries both.
    int& diamonds = SaveData::instance->data.diamondPoint;
    const int before = diamonds;
    SaveData::AddTo(diamonds, 1);
    SaveData::instance->Save();
    BuyDiamondWindow::SendUserItemsData(BuyDiamondWindow::Category::Diamond, BuyDiamondWindow::ItemId::Get,
                                        WorldManager::GetStageNumberAsServer(), 1, before, diamonds, 0, 0, 0);
}
