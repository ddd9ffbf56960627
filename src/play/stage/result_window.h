#pragma once

#include <vector>

#include "core/dialog/touch_message.h"
#include "core/dialog/window.h"
#include "engine/widgets/sprite.h"

class StageModeManager;

/// The end of a play: a logo fades in, a window unfolds, and the stars come one a second. Its object is shown
/// for as long as there is a result.
class ResultWindow : public engine::Component {
public:
    engine::Ref<engine::Sprite> resultLogo;  ///< The controller chooses it before `Open`.
    engine::Ref<Window> window;
    engine::Ref<engine::Object> Filter;
    engine::Ref<TouchMessage> retryButton;  ///< After a clear it leads to the next stage.
    engine::Ref<engine::Sprite> retryLogo;

    // A scene without stars leaves these out.
    engine::Ref<StageModeManager> stageManager;
    engine::Ref<engine::Object> starBase;  ///< The template, standing where the first star does.
    engine::Ref<engine::Object> starWaku;  ///< The frame around the three.

    bool IsShown() const { return object().IsActive(); }

    /// Hides it, ready to open.
    void InitOpenAnimation();
    void InitStar();
    void Open();

    void Describe(engine::Wiring& wiring) const override;

private:
    void OnCreate() override { InitOpenAnimation(); }
    void Update() override;

    void FadeLogo();
    void ResultFadeFinish() { window->Open(); }
    void ShowStars();

    bool resultLogoFade = false;
    std::vector<engine::Ref<engine::Object>> startList;
    float starTimer = 0;
    float wakuTimer = 0;
    int starCount = 0;
};
