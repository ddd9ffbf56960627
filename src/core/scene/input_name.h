#pragma once

#include "engine/widgets/label.h"

/// Mirrors one label in another.
class InputName : public engine::Component {
public:
    engine::Ref<engine::Label> textMesh;  ///< The mirror.
    engine::Ref<engine::Label> uiLabel;

private:
    void Update() override { textMesh->SetText(uiLabel->Text()); }
};
