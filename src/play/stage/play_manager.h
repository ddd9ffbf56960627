#pragma once

#include "engine/audio/audio_source.h"
#include "play/stage/result_window.h"
#include "play/stage/score.h"

/// What the controllers of all play scenes share, whatever is played: a score, a pause menu and a result.
class PlayManager : public engine::Component {
public:
    engine::Ref<Score> score;
    engine::Ref<Window> menuWindow;
    engine::Ref<ResultWindow> resultWindow;
    engine::Ref<engine::Sprite> clearLogo;
    engine::Ref<engine::Sprite> gameOverLogo;
    engine::Ref<engine::AudioSource> clearSound;
    engine::Ref<engine::AudioSource> gameOverSound;

    virtual void Stop() = 0;
    /// Resumes the play after a window.
    virtual void BuyStop() = 0;

    void Describe(engine::Wiring& wiring) const override;

protected:
    enum class Outcome { Clear, GameOver };

    /// Puts the windows away.
    void InitWindow();
    void OpenResult(Outcome outcome);
};
