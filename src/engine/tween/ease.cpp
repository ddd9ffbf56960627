/*
 * Turns a fraction of a motion's time into a fraction of its way, using GLM's easing functions.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

/// The back eases overshoot by a tenth of the way.
constexpr float kOvershoot = 1.70158f;

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact for each shape, and a time beyond them is held there, since GLM asserts a
    // range of 0 to 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InCubic:
            return glm::cubicEaseIn(t);
        case Ease::OutCubic:
            return glm::cubicEaseOut(t);
        case Ease::InOutCubic:
            return glm::cubicEaseInOut(t);
        case Ease::InOutSine:
            return glm::sineEaseInOut(t);
        case Ease::OutExpo:
            return glm::exponentialEaseOut(t);
        case Ease::InBack:
            return glm::backEaseIn(t, kOvershoot);
        case Ease::OutBack:
            return glm::backEaseOut(t, kOvershoot);
        case Ease::OutBounce:
            return glm::bounceEaseOut(t);
    }
    // Linear comes here, as would a shape that has no case.
    return t;
}

}  // namespace engine
