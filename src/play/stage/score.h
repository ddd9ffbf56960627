#pragma once

#include "engine/widgets/label.h"

class StageModeManager;

/// The score, and the label that counts up to it.
class Score : public engine::Component {
public:
    /// Runs on over the stages of an endless run.
    static inline int currentValueTotal = 0;

    engine::Ref<engine::Label> numberLabel;
    engine::Ref<StageModeManager> stageModeManager;  ///< Without one, the scene is not an endless run.
    int currentValue = 0;

    void Add(int points);

    void Describe(engine::Wiring& wiring) const override;

private:
    void Start() override;
    void Update() override;

    double workValue = 0;
};
