#pragma once

#include <vector>

#include "core/dialog/touch_message.h"
#include "engine/widgets/sprite.h"

/// The continue offer's countdown: a ring that empties once for each digit.
class CountDown : public engine::Component {
public:
    using SendObject = TouchMessage::SendObject;

    engine::Ref<engine::Sprite> backSprite;
    engine::Ref<engine::Sprite> numberSprite;
    engine::Ref<engine::Object> frontObject;  ///< Holds the count while it is shown.
    int numberStart = 0;
    std::vector<SendObject> sendObjects;  ///< Told when the digit reaches 0.

    void Init();
    void End() { object().SetActive(false); }
    void CountDownStop() { countDownFlag = false; }

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<CountDown>& on);

private:
    void OnEnable() override { Init(); }
    void Update() override;

    void ShowNumber();

    int numberCurrent = 0;
    bool countDownFlag = true;
};
