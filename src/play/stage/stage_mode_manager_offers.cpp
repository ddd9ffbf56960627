/*
 * Runs the windows that interrupt a stage: the reward, the continue, the star bubble and the
 * shops. Opening one usually goes with `Stop`, and the answer comes back as a message that either
 * spends an item and resumes the play or turns to a purchase. One continue window asks two
 * different questions, so its text must be set before it opens and put back afterwards.
 */
#include "core/language.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "engine/device/random.h"
#include "play/stage/stage_mode_manager.h"
#include "screens/shop/buy_diamond_window.h"

namespace {

using Category = BuyDiamondWindow::Category;
using Data = SaveData::Data;

constexpr Phrase message1{.jp = "コンティニューしますか？", .en = "Do you want to continue?"};
constexpr Phrase message3{.jp = "バブルを8個増やしますか？", .en = "Do you increase 8 bubble?"};
constexpr Phrase message4{.jp = "ブレイクバブルを使用しますか？", .en = "Use the break bubble?"};

constexpr int StageRewardStart = 15;
// Of the draws from 0 up to 100, those below this open the reward window.
constexpr int StageRewardParcent = 5;
constexpr int kShotsPerTicket = 8;

/// Takes one of an item, and reports that.
void Use(int Data::*counter, Category category, int shotsLeft) {
    // Nothing here stops the count at 0, so callers check it first. With 3 in hand the report says
    // 3 before and 2 after.
    Data& data = SaveData::instance->data;
    const int before = (data.*counter)--;
    SaveData::instance->Save();  // Spent for good once the server hears of it.
    BuyDiamondWindow::SendUserItemsData(category, BuyDiamondWindow::ItemId::Use,
                                        WorldManager::GetStageNumberAsServer(), shotsLeft, before,
                                        data.*counter, 0, data.diamondPoint, data.diamondPoint);
}

void Grant(int Data::*counter, int amount) {
    SaveData::AddTo(SaveData::instance->data.*counter, amount);
    SaveData::instance->Save();
}

}  // namespace

void StageModeManager::OfferReward() {
    if (!rewardWindow || WorldManager::GetStageNumber() < StageRewardStart ||
        engine::Random().Range(0, 100) >= StageRewardParcent)
        return;
    rewardWindow->Open();
    Stop();
}

void StageModeManager::AskToContinue() const {
    continueWindow->text(message1.Text());
}

void StageModeManager::OpenContinueWindow(std::string_view yes, std::string_view no) {
    continueYesButton->SetName(CaptionSprite(yes));
    continueNoButton->SetName(CaptionSprite(no));

    // A turn that was held up by this very window can end while it is still closing, and it would not open.
    if (continueWindow->IsMoving())
        StartRoutine(OpenWhenStill(continueWindow));
    else
        continueWindow->Open();
}

// The window is taken by value: the coroutine then holds its own reference while it waits.
engine::Routine StageModeManager::OpenWhenStill(engine::Ref<MessageWindow> window) {
    while (window->IsMoving())
        co_await engine::NextStep();
    window->Open();
}

void StageModeManager::OnClickBubblePlusButton() {
    Stop();
    countDown->End();
    // Replaces the usual question until `Continue` or `Fail` calls `AskToContinue`.
    continueWindow->text(message3.Text());
    OpenContinueWindow("logo_28", "logo_29");
}

void StageModeManager::Continue() {
    // Without a ticket the offer stays as it is. A purchase only adds to the count, so it takes
    // another `Continue` to spend the ticket.
    if (SaveData::instance->data.continuePoint <= 0)
        return continueTicketBuyButton->OnClickExecuteOnCode();

    // Comes before the shots are added, so the report has the number left when the ticket was
    // used.
    Use(&Data::continuePoint, Category::ContinueTicket, restTouch());
    restTouch(restTouch() + kShotsPerTicket);
    // `CheckResult` judges again only when the result window is hidden and `resultFlag` is down,
    // so both are reset.
    resultWindow->InitOpenAnimation();
    resultFlag = false;
    BuyStop();
    continueWindow->Close();
    AskToContinue();

    // Each gauge takes its part if that is above 0. Going from 0 to 8 shots, the third is offered
    // 0 and ignores it, the second gets 3, and the first is offered 8 and cuts it to its width of
    // 5.
    starGauge3->continueBubble(restTouch() - STAR_3_NUM);
    starGauge2->continueBubble(restTouch() - STAR_2_NUM);
    starGauge1->continueBubble(restTouch());
}

void StageModeManager::OnClickStarBubbleButton() {
    if (bubbleManager->starBubbleFlag)
        return;
    Stop();
    starBubbleWindow->text(message4.Text());
    starBubbleWindow->Open();
}

void StageModeManager::UseStarBubble() {
    // The window stays open behind the purchase, so the player can answer it again afterwards.
    if (SaveData::instance->data.starBubblePoint <= 0)
        return OpenStarBubbleBuyWindow();
    Use(&Data::starBubblePoint, Category::StarBubble, restTouch());
    bubbleManager->SetStarBubble();
    CloseStarBubbleWindow();
}

void StageModeManager::CloseStarBubbleWindow() {
    BuyStop();
    starBubbleWindow->Close();
}

void StageModeManager::OpenGearSetting() {
    bubbleManager->stopGearFlag = gearSetting->Open();
    if (!bubbleManager->stopGearFlag)
        bubbleManager->continueFlag = true;
}

void StageModeManager::OpenShopWindow() {
    shopWindow->Open();
    Stop();
}

void StageModeManager::BuySccessContinueTicket() {
    Grant(&Data::continuePoint, 1);
}

void StageModeManager::BuySuccessLifePoint() {
    Grant(&Data::chancePoint, 5);
}

void StageModeManager::BuySuccessStarBubble() {
    Grant(&Data::starBubblePoint, 3);
}
