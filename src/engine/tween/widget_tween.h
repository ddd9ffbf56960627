#pragma once

#include "engine/render/color.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

/// A motion between two fixed values that is part of a scene, unlike a `Tween`, which code starts. It plays
/// while it is enabled, and disables itself at its end.
class WidgetTween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1;  ///< With 0 it ends at once.
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    Message onFinished;

    /// Each goes on from where it is.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }

    /// Back to its first value, and to the start of its delay.
    void Rewind();

    void Describe(Wiring& wiring) const override;

protected:
    /// Shows the value at `t`, which is 0 at the first value and 1 at the second.
    virtual void Apply(float t) = 0;

private:
    void Update() override;
    void Play(bool isForward);

    float progress = 0;
    int stepsWaited = 0;
    bool forward = true;
};

/// A widget tween over values of one type.
template <class Value>
class ValueTween : public WidgetTween {
public:
    Value from;
    Value to;

    ValueTween(Value from, Value to, float seconds) : from(from), to(to) { duration = seconds; }
};

class PositionTween : public ValueTween<Vec3> {
    using ValueTween::ValueTween;
    void Apply(float t) override;
};

class ScaleTween : public ValueTween<Vec3> {
    using ValueTween::ValueTween;
    void Apply(float t) override;
};

/// Turns about z, in degrees.
class AngleTween : public ValueTween<float> {
    using ValueTween::ValueTween;
    void Apply(float t) override;
};

/// Fades its object's panel, or its widget when it has no panel.
class AlphaTween : public ValueTween<float> {
    using ValueTween::ValueTween;
    void Apply(float t) override;
};

/// Tints its object's widget.
class ColorTween : public ValueTween<Color> {
    using ValueTween::ValueTween;
    void Apply(float t) override;
};

}  // namespace engine
