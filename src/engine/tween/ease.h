#pragma once

namespace engine {

/// The shape of a motion over its time.
enum class Ease {
    Linear,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutExpo,
    InBack,     ///< Pulls back before it sets off.
    OutBack,    ///< Overshoots, then settles.
    OutBounce,  ///< Lands, and bounces three times.
};

/// How far a motion has come at the fraction `t` of its time: 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

}  // namespace engine
