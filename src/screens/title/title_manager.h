#pragma once

#include "engine/scene/object.h"

class Setting;

/// Runs the title screen.
class TitleManager : public engine::Component {
public:
    engine::Ref<Setting> setting;

    void OpenSetting();

    /// Makes the ranking screen lead back here, and not to the stage map.
    void SetRankingToTitle();

    /// The quit dialog's yes.
    void Positive();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<TitleManager>& on);

private:
    void Start() override;
};
