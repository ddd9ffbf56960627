#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

/// Moves a view over something larger, along one axis: it follows a drag, glides on after it, and springs
/// back from beyond either end.
class Scroller : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    /// The places that the middle of the view can rest at.
    struct Range {
        float low = 0;
        float high = 0;
    };

    Axis axis = Axis::Vertical;

    /// Where the middle of the view is along the axis, in the units of what it shows.
    virtual float Place() const = 0;
    virtual void SetPlace(float place) = 0;
    virtual Range Limits() const = 0;

    /// Goes there at once, or as near as the limits allow.
    void JumpTo(float place);

    /// Stays where it is, even beyond an end.
    void StopMotion();

    /// Whether it is gliding too fast for a row to be aimed at.
    bool IsFlying() const;

    void Grab();
    void Drag(Vec2 screenDelta);
    void Release();
    void Roll(float notches);

protected:
    int AxisIndex() const { return static_cast<int>(axis); }

private:
    void Update() override;

    /// How far `place` is beyond the nearer end; 0 between them.
    float Overshoot(float place) const;

    float velocity = 0;  ///< Units a step.
    bool grabbed = false;
    bool moving = false;
    bool stopsAtEnds = false;
};

}  // namespace engine
