#pragma once

#include "framework/android/android_back_button.h"

class MessageWindow;

/// The back key on the title screen, where no screen is left to go back to: it closes the window that is
/// open, or else asks whether to quit.
class TitleBackButton : public Harrow::Android::AndroidBackButton {
public:
    engine::Ref<MessageWindow> settingsWindow;
    engine::Ref<MessageWindow> quitDialog;

    void Execute() override;
    void Describe(engine::Wiring& wiring) const override;
};
