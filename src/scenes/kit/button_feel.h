#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace scenes {

/// Makes a button sink under the finger, spring back, and click.
class ButtonFeel : public engine::Component {
public:
    engine::Ref<engine::Object> face;  ///< What sinks. The hit area stays as it is.
    engine::Ref<engine::AudioSource> click;

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<ButtonFeel>& on);

private:
    void OnPress(bool pressed);
    void OnClick();
    void OnDisable() override;
};

}  // namespace scenes
