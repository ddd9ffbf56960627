#pragma once

#include "framework/android/android_back_button.h"

class MessageWindow;

namespace Harrow::Android::Ad {
class AdController;
}

/// The back key on the title screen, where no screen is left to go back to: it closes the window that is
/// open, or else asks whether to quit.
class TitleBackButton : public Harrow::Android::AndroidBackButton {
public:
    engine::Ref<MessageWindow> settingsWindow;
    engine::Ref<MessageWindow> quitDialog;  ///< Asks when the exit dialog cannot be shown.
    engine::Ref<Harrow::Android::Ad::AdController> exitDialog;

    void Execute() override;
    void Describe(engine::Wiring& wiring) const override;

private:
    void AskToQuit();
};
