/*
 * Runs the field's step under its stop flags, maps cells to positions, and registers the callbacks
 * that tweens and other objects call by name.
 */
#include "play/field/bubble_manager.h"

#include <utility>

#include "engine/scene/wiring.h"
#include "engine/tween/widget_tween.h"

void BubbleManager::Receivers(engine::ReceiverTable<BubbleManager>& on) {
    on("InitStop", &BubbleManager::Init);
    on("SwapNextBubble", &BubbleManager::SwapNextBubble);
    on("FinishBubble5Left", &BubbleManager::FinishBubble5Left);
}

void BubbleManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(bubbleBase, archery, particleBase, Bubble5Left, fallFinishSound, crashSound, shootSound,
                 bounceSound, landSound, swapSound);
    for (const auto* hooks : {&initTutorialCallMethodList, &shootSuccessCallMethodList,
                              &collectFinishCallMethodList, &diamondEndCallMethodList})
        DescribeAll(*hooks, wiring);
}

void BubbleManager::Update() {
    if (stopFlag || stopGearFlag)
        invisibleRay();
    if (!createSuccess || stopFlag)
        return;
    // The flag is used up here, past the stop test, so it survives for as long as the field stands
    // still and skips the first step after that.
    if (std::exchange(continueFlag, false))
        return invisibleRay();
    if (!stopGearFlag)
        Catch();
    // Outside the stopGearFlag test, so a turn already under way is still resolved while aiming
    // and firing are held.
    updateRelease();
}

engine::Vec2 BubbleManager::PositionOf(Cell cell) const {
    // A shifted row stands half a column to the right, and rows count downwards. With a pitch of
    // 40, column 2 of a shifted row lies 2.5 * 40 = 100 from the template.
    const float column = static_cast<float>(cell.x) + (HexGrid::IsShifted(cell.y) ? 0.5f : 0);
    return bubbleBase->Position() +
           engine::Vec2(column * bubbleOffsetX, static_cast<float>(-cell.y) * bubbleOffsetY);
}

void BubbleManager::SetBubble5Left() {
    Bubble5Left->SetActive(true);
    for (engine::WidgetTween* tween : Bubble5Left->GetAll<engine::WidgetTween>()) {
        // Rewound first, so that a notice shown again plays from its beginning.
        tween->Rewind();
        tween->PlayForward();
    }
}
