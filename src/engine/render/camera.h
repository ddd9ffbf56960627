#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace engine {

/// How the world's plane lands on the logical screen.
struct View {
    Vec2 focus{0};  ///< The world point in the middle of `area`.
    Rect area;      ///< The part of the screen that it fills.

    /// Screen units to one world unit: the area is two world units high.
    float Zoom() const { return area.height / 2; }

    Vec2 ToScreen(Vec2 world) const { return area.Centre() + (world - focus) * Zoom(); }
    Vec2 ToWorld(Vec2 screen) const { return focus + (screen - area.Centre()) / Zoom(); }
};

/// Looks at the world from its object's position, and shows it in a part of the screen. A `Panel` chooses
/// the camera that it is seen through.
class Camera : public Component {
public:
    /// In fractions of the screen, from its lower left corner.
    Rect viewport{0, 0, 1, 1};

    /// The running camera that started first, or null.
    static Camera* Main();

    /// The main camera's view; without one, the world's origin in the middle of the whole screen.
    static View MainView();

    View CurrentView() const;
    Vec3 ScreenToWorld(Vec2 screen) const { return {CurrentView().ToWorld(screen), 0}; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
