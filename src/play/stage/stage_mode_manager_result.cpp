/*
 * Judges the end of a turn and leads out of the stage. `CheckResult` picks `Clear` or `Fail`; a
 * clear stores and reports the result, prepares the next stage and opens the result window, while
 * a failure offers a continue or goes to `OpenGameOver`. `Retry` and `StageBack` then load the
 * next scene. `resultFlag` keeps a play from being judged twice until a continue lowers it, and
 * `sendScoreFlag` does the same for the endless score.
 */
#include <utility>

#include "core/global.h"
#include "core/language.h"
#include "core/save/save_data.h"
#include "core/scene/scene_manager2.h"
#include "core/world/stage_gifts.h"
#include "core/world/world_manager.h"
#include "framework/net/game_server.h"
#include "play/stage/stage_mode_manager.h"
#include "screens/map/stage_select_manager.h"

namespace {

constexpr int kWarningShots = 5;

// The action categories of the result report.
constexpr const char* kCleared = "4";
constexpr const char* kFailed = "5";

}  // namespace

void StageModeManager::CheckResult() {
    // The clear is tested first, so a last shot that takes the last collectible wins even with 0
    // shots left.
    if (!resultFlag && !resultWindow->IsShown()) {
        if (bubbleManager->diamondNum <= 0)
            Clear();
        else if (restTouch() < 1 || bubbleManager->ballUnderMaxFlag)
            Fail();
    }
    // Outside the test above, so a clear with exactly 5 shots left makes this call too.
    if (restTouch() == kWarningShots)
        bubbleManager->SetBubble5Left();
}

void StageModeManager::Clear() {
    Stop();
    resultFlag = true;
    starTotal = StarsFor(restTouch());

    const int stage = WorldManager::GetStageNumber();
    if (!endlessFlag) {
        SaveData::AddTo(SaveData::instance->data.chancePoint, 1);  // The life that the stage cost.
        const std::vector<int>& stars = WorldManager::GetStageStars();
        // A stage past the end of the list has no entry yet, and testing that first guards the
        // index. An equal result, 2 stars over 2, doesn't count as better and leaves the stored
        // stars alone.
        if (stage >= 1 && (stage > std::ssize(stars) || stars[static_cast<size_t>(stage - 1)] < starTotal))
            SaveStarData(stage, starTotal);  // With the record, in one transaction.
        else
            SaveData::instance->Save();
        ReportResult(kCleared);
    } else if (!std::exchange(sendScoreFlag, true) && stage == WorldManager::GetStageTotal()) {
        // The exchange raises the flag at the first endless clear, whatever the stage; the score
        // goes out only if that stage is the last.
        SendEndlessScore();
    }

    SendAll(clearCallMethodList);
    // Changes the stage number, so it follows the report and the messages, which still need the
    // cleared one.
    MoveOnFrom(stage);
    OpenResult(Outcome::Clear);
}

void StageModeManager::MoveOnFrom(int stage) {
    const bool isLast = stage == WorldManager::GetStageTotal();
    if (!isLast) {
        resultWindow->retryButton->nextSceneSame = true;
        resultWindow->retryLogo->SetName(CaptionSprite("logo_20"));
        if (stage % WorldManager::kStagesPerWorld == 0)
            WorldManager::SetWorldNumber(WorldManager::GetWorldNumber() + 1);
    }
    // After the last stage an endless run goes one past the total, which `Retry` reads as the sign
    // to start over. Otherwise the number stays on the last stage.
    if (!isLast || endlessFlag)
        WorldManager::SetStageNumber(stage + 1);
}

void StageModeManager::Fail() {
    Stop();
    resultFlag = true;
    starTotal = 0;
    // With this flag set, no continue is offered.
    if (bubbleManager->ballUnderMaxFlag) {
        OpenGameOver();
    } else {
        // The window may still hold the question of the eight more shots that the player declined.
        AskToContinue();
        OpenContinueWindow("logo_1", "logo_31");
        countDown->Init();
    }

    // Sent at every failure, even if a continue follows, so one play can report several failures
    // and then a clear.
    if (!endlessFlag)
        ReportResult(kFailed);
    else if (!std::exchange(sendScoreFlag, true))
        SendEndlessScore();
}

// The "no" of both offers comes here. A last shot that is still in the air may yet clear the stage.
void StageModeManager::OpenGameOver() {
    // Declining the extra shots in mid-play also arrives here: with 3 shots left the play simply
    // goes on.
    if ((restTouch() <= 0 || bubbleManager->ballUnderMaxFlag) && !bubbleManager->IsTurnUnderWay())
        OpenResult(Outcome::GameOver);
    else
        BuyStop();
    continueWindow->Close();
}

void StageModeManager::SaveStarData(int stageNumber, int starTotal) {
    std::vector<int> stars = WorldManager::GetStageStars();
    // Worked out before the list grows. With 4 stages stored only stage 5 is new; stage 3
    // overwrites its entry.
    const bool isNewest = stageNumber == std::ssize(stars) + 1;
    // The last stage opens nothing, and a replay lowers the flag again.
    firstClearFlag = isNewest && stageNumber < WorldManager::GetStageTotal();
    if (isNewest && WorldManager::worldMode == WorldManager::Mode::Difficult)
        SaveData::AddTo(SaveData::instance->data.continuePoint, 1);
    // The item that comes with the stage this clear opens is saved with it: the map shows it later, and a
    // kill or a quit before then must not take it away.
    if (firstClearFlag && WorldManager::worldMode == WorldManager::Mode::Normal) {
        if (int SaveData::Data::*gift = StageGifts::OfOpening(stageNumber + 1))
            SaveData::AddTo(SaveData::instance->data.*gift, 1);
    }

    if (isNewest)
        stars.push_back(starTotal);
    else if (stageNumber >= 1 && stageNumber <= std::ssize(stars))
        stars[static_cast<size_t>(stageNumber - 1)] = starTotal;
    WorldManager::SaveStarData(std::move(stars), stageNumber, starTotal);
}

void StageModeManager::ReportResult(const char* actionCategory) const {
    // Keys and values alternate, so each value must directly follow its key.
    JsonManager::Report(
        URL::InsertUserAction(),
        {Post::DeviceID, Global::deviceId, Post::ActionState01, WorldManager::GetStageNumberAsServer(),
         Post::ActionState02, starTotal, Post::ActionState03, static_cast<int>(playTime), Post::UserState1,
         restTouchValue, Post::UserState2, restTouchTotal, Post::ActionCategory, actionCategory,
         Post::AppVerStr, Post::AppVer});
}

void StageModeManager::SendEndlessScore() const {
    JsonManager::Report(URL::InsertUserScore(),
                        {Post::DeviceID, Global::deviceId, Post::UserValue01, Score::currentValueTotal,
                         Post::UserValue02, WorldManager::GetStageNumber()});
    InsertLocalScore();
    SaveData::instance->SaveScore(score->currentValue);
}

void StageModeManager::Retry() {
    int& lives = SaveData::instance->data.chancePoint;
    // An endless run needs a life here as well, though only the last branch below takes one.
    if (lives <= 0) {
        // Or the button would go on to reload the scene from under the window.
        resultWindow->retryButton->nextSceneSame = false;
        return OpenLifePointBuyWindow();
    }

    if (endlessFlag) {
        SceneManager2::instance->Load("Endless");
        if (StageData::stageNumber == StageData::stageTotal() + 1) {
            Score::currentValueTotal = score->currentValue = 0;
            StageData::stageNumber = 1;
        }
    } else if (firstClearFlag) {
        // A newly opened stage is shown on the map first, and no life is taken for that.
        StageBack();
    } else {
        --lives;
        SceneManager2::instance->Load("Stage");
    }
}

void StageModeManager::StageBack() {
    // Lowering the flag while reading it makes the map's motion play once.
    if (!endlessFlag && std::exchange(firstClearFlag, false))
        StageSelectManager::SetNextStageMotion();
    SceneManager2::instance->Load(endlessFlag ? "ModeSelect" : "StageSelect000");
}
