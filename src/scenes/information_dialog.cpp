/*
 * Builds a dialog with two answers on a screen that is kept across scenes, and gives the manager
 * its parts. The title and the button captions start empty. A click on an answer first tells the
 * manager which one it was, and then closes the dialog.
 */
#include "scenes/information_dialog.h"

#include "core/dialog/touch_message.h"
#include "core/main_manager.h"
#include "engine/device/input_captor.h"
#include "engine/widgets/panel.h"
#include "scenes/kit/dialog.h"

namespace scenes {
namespace {

/// Above every scene's windows, and below the cover of a scene change.
constexpr int kOrder = 500;

/// Makes the button give the manager an answer and close the dialog.
TouchMessage& AddAnswerMessage(Button button, MainManager& manager, const char* answer) {
    // A new component for each call, and not the shared one of Button::Message(), because the
    // positive button carries two separate messages.
    auto& message = button.Add<TouchMessage>();
    message.sendObjects = {{manager.object(), answer}, {manager.informationDialog->object(), "Close"}};
    return message;
}

}  // namespace

void AddInformationDialog(MainManager& manager) {
    const Node screen = Node::Screen("Information");
    screen.object().KeepAcrossScenes();

    const Dialog dialog(screen, "InformationDialog", {420, 340}, kOrder);
    dialog.Window().endMyFillter->Get<engine::Panel>()->order = kOrder + 1;
    dialog.Add<engine::InputCaptor>();
    dialog.AddMessage();
    // This must be set before the answers are added, because AddAnswerMessage takes the target of
    // "Close" from it.
    manager.informationDialog = dialog.Window();
    manager.informationDialogTitle = dialog.WindowFrame::AddTitle("");

    const Button ok = dialog.AddAnswer("Positive", Tone::Green, "", Dialog::Slot::Left);
    manager.informationDialogPositiveObject = ok;
    manager.informationDialogPositiveLabel = ok.AddText("");
    manager.positiveMessage = AddAnswerMessage(ok, manager, "InformationDialogPositive");
    // This one differs from the message above by a last step: after the close, it sends
    // "CheckLatestVersion".
    manager.positiveMessageVerCheck = AddAnswerMessage(ok, manager, "InformationDialogPositive");
    manager.positiveMessageVerCheck->sendObjects.push_back({manager.object(), "CheckLatestVersion", "true"});

    const Button ng = dialog.AddAnswer("Negative", Tone::Red, "", Dialog::Slot::Right);
    manager.informationDialogNegativeObject = ng;
    manager.informationDialogNegativeLabel = ng.AddText("");
    AddAnswerMessage(ng, manager, "InformationDialogNegative");
}

}  // namespace scenes
