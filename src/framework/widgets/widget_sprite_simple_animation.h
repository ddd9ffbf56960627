#pragma once

#include <string>
#include <vector>

#include "engine/widgets/sprite.h"

namespace Harrow {

/// Shows a list of pictures on a sprite, each for its own time. It starts over whenever it appears.
class WidgetSpriteSimpleAnimation : public engine::Component {
public:
    struct Status {
        float time = 0;  ///< How long it lasts, in seconds.
        std::string spriteName{};
        float _time = 0;  ///< How long it has been shown.

        void Init() { _time = 0; }

        /// Counts one step, and says whether its time is up.
        bool TimeLimit();
    };

    bool play = false;
    bool roop = false;              ///< Without it, the last picture stays.
    bool makePixelPerfect = false;  ///< Gives the sprite each picture's own size.
    engine::Ref<engine::Sprite> sprite;
    std::vector<Status> statusList;
    int currentIndex = 0;

    /// Goes back to the first picture.
    void Init();

    /// Shows the current picture, for its whole time.
    void Reset();

    static void Receivers(engine::ReceiverTable<WidgetSpriteSimpleAnimation>& on);

private:
    void OnEnable() override { Init(); }
    void Start() override { Init(); }
    void Update() override;

    bool HasCurrent() const { return currentIndex >= 0 && currentIndex < std::ssize(statusList); }
};

}  // namespace Harrow
