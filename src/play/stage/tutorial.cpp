/*
 * Guides the player through the first two stages of the Normal mode. `Start` picks the lesson,
 * which opens the message and hooks its own messages into the call lists of the bubble and stage
 * managers. The first lesson moves through steps held in `updateFunc`, from the first burst to a
 * touch; the second runs on messages alone. Both point things out by lifting bubbles to another
 * depth, and lower them again when the message closes.
 */
#include "play/stage/tutorial.h"

#include "core/global.h"
#include "core/language.h"
#include "core/save/save_data.h"
#include "core/world/world_manager.h"
#include "engine/device/input.h"
#include "engine/scene/wiring.h"
#include "engine/scene/world.h"
#include "framework/net/game_server.h"

namespace {

constexpr Phrase kConnect{.jp = "バブルを3つ以上つなげましょう", .en = "Let's connect 3 or more bubbles."};
constexpr Phrase kDrop{.jp = "魔導書を落としましょう", .en = "Let's drop the Mage manual."};
constexpr Phrase kSwap{.jp = "バブルを交換しましょう", .en = "Let's replace the bubble."};

void Lift(Bubble& bubble, bool lifted) {
    bubble.sprite->depth = bubble.diamondSprite->depth =
        lifted ? Tutorial::kLiftedDepth : Tutorial::kFieldDepth;
}

/// Only until a later stage has been cleared. The action category is the stage's number.
void ReportFinished(int stage) {
    // Stars for 1 stage still let stage 1 report, since 1 <= 1; stars for 2 stages don't.
    if (std::ssize(SaveData::instance->data.stageStars) <= stage)
        JsonManager::Report(URL::InsertUserAction(),
                            {Post::DeviceID, Global::deviceId, Post::ActionCategory, stage});
}

}  // namespace

void Tutorial::Receivers(engine::ReceiverTable<Tutorial>& on) {
    on("InitTutorial001", &Tutorial::InitTutorial001);
    on("ComboFinishStage001", &Tutorial::ComboFinishStage001);
    on("FinishStage001", &Tutorial::FinishStage001);
    on("InitTutorial002", &Tutorial::InitTutorial002);
    on("FinishStage002", &Tutorial::FinishStage002);
}

void Tutorial::Describe(engine::Wiring& wiring) const {
    wiring.Needs(stageModeManager, bubbleManager, messageWindow);
}

void Tutorial::Start() {
    messageWindow->Close();
    if (WorldManager::worldMode != WorldManager::Mode::Normal)
        return;
    if (StageData::stageNumber == 1)
        BeginStage001();
    else if (StageData::stageNumber == 2)
        BeginStage002();
}

void Tutorial::Update() {
    // Only the first lesson sets a step; the second leaves this unset.
    if (updateFunc)
        (this->*updateFunc)();
}

void Tutorial::BeginStage001() {
    updateFunc = &Tutorial::AwaitFirstBurst;
    messageWindow->text(kConnect.Text());
    messageWindow->Open();
    bubbleManager->initTutorialCallMethodList.push_back({object(), "InitTutorial001"});
    bubbleManager->collectFinishCallMethodList.push_back({object(), "ComboFinishStage001"});
    stageModeManager->clearCallMethodList.push_back({object(), "FinishStage001"});
    // The bubbles may exist before this runs, in which case the hooked message could already have
    // been missed.
    if (bubbleManager->createSuccess)
        InitTutorial001();
}

void Tutorial::InitTutorial001() {
    // With `count` at 1 the lifting done for the dropping message must stand, so this leaves it
    // alone.
    if (!messageWindow->openFlag() || count == 1)
        return;
    LiftAim(true);
    LiftCells([shot = bubbleManager->nextBubble->bubbleColor](const Bubble& bubble) {
        return bubble.bubbleColor == shot;
    });
}

void Tutorial::ComboFinishStage001() {
    // The count keeps rising, but only the first burst sends the refresh.
    if (count++ == 0)
        engine::Broadcast("Refresh");
}

void Tutorial::AwaitFirstBurst() {
    // If a result already stands, the dropping message is held back.
    if (stageModeManager->resultFlag || count <= 0)
        return;
    LiftCells([](const Bubble& bubble) { return bubble.diamondFlag; });
    messageWindow->text(kDrop.Text());
    // Takes effect at the next `Update`, so a touch is first looked for then.
    updateFunc = &Tutorial::AwaitTouch;
}

void Tutorial::AwaitTouch() {
    if (!messageWindow->openFlag() || !engine::Input::TouchBegan())
        return;
    messageWindow->Close();
    LiftAim(false);
    // Matches nothing, which puts every cell back at field depth. The step stays set, but does
    // nothing once the window is closed.
    LiftCells([](const Bubble&) { return false; });
    engine::Broadcast("Refresh");
}

void Tutorial::FinishStage001() {
    ReportFinished(1);
}

void Tutorial::BeginStage002() {
    messageWindow->text(kSwap.Text());
    messageWindow->Open();
    bubbleManager->initTutorialCallMethodList.push_back({object(), "InitTutorial002"});
    // The same handler begins and ends the lesson: until `swapFlag` is set it lifts the two
    // bubbles, and the first call after that lowers them and closes the message.
    bubbleManager->collectFinishCallMethodList.push_back({object(), "InitTutorial002"});
    stageModeManager->clearCallMethodList.push_back({object(), "FinishStage002"});
    if (bubbleManager->createSuccess)
        InitTutorial002();
}

void Tutorial::InitTutorial002() {
    if (!messageWindow->openFlag())
        return;
    Lift(*bubbleManager->nextBubble, !bubbleManager->swapFlag);
    Lift(*bubbleManager->nextNextBubble, !bubbleManager->swapFlag);
    if (bubbleManager->swapFlag) {
        messageWindow->Close();
        engine::Broadcast("Refresh");
    }
}

void Tutorial::FinishStage002() {
    ReportFinished(2);
}

void Tutorial::LiftAim(bool lifted) const {
    Lift(*bubbleManager->nextBubble, lifted);
    for (const engine::Ref<Bubble>& dot : bubbleManager->rayBubbles)
        Lift(*dot, lifted);
}

// Sets every cell either way, so a new choice replaces the last one without lowering it first.
void Tutorial::LiftCells(const std::function<bool(const Bubble&)>& isLifted) const {
    for (const Cell cell : bubbleManager->grid.Cells())
        Lift(bubbleManager->At(cell), isLifted(bubbleManager->At(cell)));
}
