#pragma once

#include "play/field/bubble_manager.h"
#include "play/stage/play_manager.h"

/// The controller of a bubble field: it starts and pauses the field, and scores what bursts on it.
class GameManager : public PlayManager {
public:
    engine::Ref<BubbleManager> bubbleManager;

    /// Lets the field run, and puts the windows away. It can be run again and again.
    void Init();

    void Stop() override { bubbleManager->stopFlag = true; }
    void StopFinish() { bubbleManager->stopFlag = false; }

    /// Resumes the field after a window, so that the tap that closed it does not fire.
    void BuyStop() override;

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<GameManager>& on);

protected:
    void OnEnable() override { Init(); }
    void Start() override { Init(); }

    /// Puts this scene's score into the record's list of local scores, after its equals.
    void InsertLocalScore() const;

private:
    void InitBubbleManager() { bubbleManager->Init(); }
    void InitBubbleReleaseBonus();
    void BubbleReleaseBonus() { score->Add(bubbleManager->addScoreValue); }
};
