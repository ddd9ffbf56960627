#include "screens/title/title_back_button.h"

#include "core/dialog/message_window.h"
#include "engine/scene/wiring.h"
#include "engine/scene/world.h"

void TitleBackButton::Describe(engine::Wiring& wiring) const {
    wiring.Needs(settingsWindow, quitDialog);
}

void TitleBackButton::Execute() {
    // A dialog from elsewhere, such as the server's information, waits for an answer of its own.
    for (MessageWindow* window : engine::FindAll<MessageWindow>()) {
        const bool isOurs = window == &*settingsWindow || window == &*quitDialog;
        if (!isOurs && window->GetWindowActiveInHierarchy())
            return;
    }

    if (settingsWindow->GetWindowActiveInHierarchy())
        settingsWindow->Close();
    else
        quitDialog->openFlag(!quitDialog->GetWindowActiveInHierarchy());
}
