#pragma once

#include "play/field/bubble_manager.h"
#include "play/stage/result_window.h"
#include "play/stage/score.h"

/// What the controllers of all play scenes share: the field, its score and the result window.
class GameManager : public engine::Component {
public:
    engine::Ref<BubbleManager> bubbleManager;
    engine::Ref<Score> score;
    engine::Ref<Window> menuWindow;
    engine::Ref<ResultWindow> resultWindow;
    engine::Ref<engine::Sprite> clearLogo;
    engine::Ref<engine::Sprite> gameOverLogo;
    engine::Ref<engine::AudioSource> clearSound;
    engine::Ref<engine::AudioSource> gameOverSound;

    /// Lets the field run, and puts the windows away. It can be run again and again.
    void Init();

    void Stop() { bubbleManager->stopFlag = true; }
    void StopFinish() { bubbleManager->stopFlag = false; }

    /// Resumes the field after a window, so that the tap that closed it does not fire.
    void BuyStop();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<GameManager>& on);

protected:
    enum class Outcome { Clear, GameOver };

    void OnEnable() override { Init(); }
    void Start() override { Init(); }

    void OpenResult(Outcome outcome);

    /// Puts this scene's score into the record's list of local scores, after its equals.
    void InsertLocalScore() const;

private:
    void InitBubbleManager() { bubbleManager->Init(); }
    void InitWindow();
    void InitBubbleReleaseBonus();
    void BubbleReleaseBonus() { score->Add(bubbleManager->addScoreValue); }
};
