#include "screens/title/title_back_button.h"

#include "core/dialog/message_window.h"
#include "engine/scene/bind.h"
#include "engine/scene/wiring.h"
#include "engine/scene/world.h"
#include "services/ads/ad_controller.h"

void TitleBackButton::Describe(engine::Wiring& wiring) const {
    wiring.Needs(settingsWindow, quitDialog, exitDialog);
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
    else if (quitDialog->GetWindowActiveInHierarchy())
        quitDialog->Close();
    else
        AskToQuit();
}

void TitleBackButton::AskToQuit() {
    if (exitDialog->Id().empty())
        return quitDialog->Open();

    // The house dialog never reports that it is up, so only a failed call counts, and not the time-out.
    const auto fallBack = engine::Bind(this, [](TitleBackButton& key, bool shown) {
        if (!shown)
            key.quitDialog->Open();
    });
    exitDialog->Play(/*load=*/false, /*show=*/false, {}, {}, {}, {}, fallBack);
    exitDialog->Show(Harrow::Android::Ad::AdController::Result());
}
