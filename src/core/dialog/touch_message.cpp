/*
 * Plays out a click: the listed messages go out in list order, and the scene change is asked for
 * last. Describe declares the same targets and the scene name to the wiring.
 */
#include "core/dialog/touch_message.h"

#include "core/scene/scene_manager2.h"
#include "engine/scene/scenes.h"
#include "engine/scene/wiring.h"

void TouchMessage::SendObject::Send() const {
    if (sendObject)
        sendObject->Send(methodName, stringParam);
}

void TouchMessage::Describe(engine::Wiring& wiring) const {
    for (const SendObject& entry : sendObjects)
        wiring.Sends(entry.sendObject, entry.methodName);
    // An empty name means no change of scene, so it is not reported.
    if (!nextSceneName.empty() && !engine::Scenes::Has(nextSceneName))
        wiring.Report("there is no scene \"" + nextSceneName + "\"");
}

void TouchMessage::OnClick() {
    if (!onClickFlag)
        return;
    // Over a copy: a receiver may rewire the button.
    for (const SendObject& entry : std::vector(sendObjects)) {
        // Activation comes first, so that the message finds its target active.
        if (entry.sendObject && sendObjectActivate)
            entry.sendObject->SetActive(true);
        entry.Send();
    }
    if (nextSceneSame || !nextSceneName.empty())
        SceneManager2::instance->Load(nextSceneSame ? engine::Scenes::LoadedName() : nextSceneName);
}
