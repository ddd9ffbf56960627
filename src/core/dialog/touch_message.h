#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

/// What a button does when it is clicked: named messages first, then perhaps a change of scene.
class TouchMessage : public engine::Component {
public:
    struct SendObject {
        engine::Ref<engine::Object> sendObject;
        std::string methodName;
        std::string stringParam;

        /// Nothing happens without an object, or when it has no such receiver.
        void Send() const;
    };

    std::vector<SendObject> sendObjects;
    std::string nextSceneName;
    bool nextSceneSame = false;      ///< Loads the current scene again, whatever `nextSceneName` says.
    bool sendObjectActivate = true;  ///< A target that is inactive is activated before its message.
    bool onClickFlag = true;         ///< While it is clear, a click does nothing.

    void OnClick();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<TouchMessage>& on) { on("OnClick", &TouchMessage::OnClick); }
};
