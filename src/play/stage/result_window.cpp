/*
 * Shows a stage's result: `Open` brings up the window and starts the logo's fade, which `Update`
 * carries on until `ResultFadeFinish` is due. Scenes with a `stageManager` also get their stars
 * one at a time, from copies that `InitStar` must have made beforehand.
 */
#include "play/stage/result_window.h"

#include "core/main_manager.h"
#include "core/sound.h"
#include "engine/device/time.h"
#include "engine/scene/wiring.h"
#include "play/stage/stage_mode_manager.h"

namespace {

constexpr int kMostStars = 3;
constexpr float starDiray = 1;  // Seconds before each star, and before their frame.

}  // namespace

void ResultWindow::Describe(engine::Wiring& wiring) const {
    wiring.Needs(resultLogo, window, Filter, retryButton, retryLogo);
    if (stageManager)
        wiring.Needs(starBase, starWaku);
}

void ResultWindow::InitOpenAnimation() {
    object().SetActive(false);
    Filter->SetActive(false);
    resultLogo->SetAlpha(0);
    resultLogoFade = false;
    window->Init();
}

void ResultWindow::InitStar() {
    starTimer = 0;
    starCount = 0;
    starBase->SetActive(false);
    starWaku->SetActive(false);
    const engine::Vec3 first = starBase->transform().Position();
    for (int index = 0; index < kMostStars; ++index) {
        engine::Object& star = starBase->Clone();
        star.name = "star_" + std::to_string(index + 1);
        // The factors are 1, 0 and -1, so a base at x -100 puts the stars at -100, 0 and 100. The
        // base itself stays hidden as the pattern.
        star.transform().MoveTo({first.x * static_cast<float>(1 - index), first.y});
        startList.emplace_back(star);
    }
}

void ResultWindow::Open() {
    // A second call during the fade would ask for the information dialog again.
    if (resultLogoFade)
        return;
    resultLogoFade = true;
    object().SetActive(true);
    Filter->SetActive(true);
    MainManager::instance->OpenInformationDialog(MainManager::StageResultRate);
}

void ResultWindow::Update() {
    if (resultLogoFade)
        FadeLogo();
    if (stageManager)
        ShowStars();
}

void ResultWindow::FadeLogo() {
    // The alpha gains the step's time, so the fade from 0 takes about a second.
    resultLogo->SetAlpha(resultLogo->Alpha() + engine::Time::kDelta);
    resultLogoFade = resultLogo->Alpha() < 1;
    if (!resultLogoFade)
        ResultFadeFinish();
}

void ResultWindow::ShowStars() {
    // The timer runs only while stars are owed, and starts again from 0 after each. With
    // `starTotal` at 2, the third copy is never switched on.
    if (starCount < stageManager->starTotal && (starTimer += engine::Time::kDelta) > starDiray) {
        engine::Object& star = *startList.at(static_cast<size_t>(starCount++));
        star.SetActive(true);
        for (engine::AudioSource* sound : star.GetAllBelow<engine::AudioSource>())
            PlayUnlessMuted(*sound);
        starTimer = 0;
    }
    // The frame has a timer of its own, so it does not wait for the last star and comes even when
    // there are none.
    if (!starWaku->IsActive() && (wakuTimer += engine::Time::kDelta) > starDiray)
        starWaku->SetActive(true);
}
