/*
 * Prepares the windows of a play scene and opens the result with the logo and sound of its
 * outcome.
 */
#include "play/stage/play_manager.h"

#include "core/sound.h"
#include "engine/scene/wiring.h"

void PlayManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(score, menuWindow, resultWindow, clearLogo, gameOverLogo, clearSound, gameOverSound);
}

void PlayManager::InitWindow() {
    resultWindow->InitOpenAnimation();
    menuWindow->Init();
    for (const engine::Ref<engine::Sprite>& logo : {resultWindow->resultLogo, clearLogo, gameOverLogo}) {
        // Active but fully transparent, so that raising the alpha is enough to show a logo.
        logo->object().SetActive(true);
        logo->SetAlpha(0);
    }
}

void PlayManager::OpenResult(Outcome outcome) {
    // The first outcome stands: while the result is shown, another one changes neither logo nor
    // sound.
    if (resultWindow->IsShown())
        return;
    const bool cleared = outcome == Outcome::Clear;
    // Chosen before `Open`, because the window fades in whatever `resultLogo` refers to.
    resultWindow->resultLogo = cleared ? clearLogo : gameOverLogo;
    resultWindow->object().SetActive(true);
    resultWindow->Open();
    PlayUnlessMuted(cleared ? *clearSound : *gameOverSound);
}
