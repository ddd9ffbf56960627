/*
 * Running cameras are listed in the order they were enabled, and the front one is the main camera.
 * One that is disabled and enabled again goes to the back.
 */
#include "engine/render/camera.h"

#include "engine/device/application.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

std::vector<Camera*> runningCameras;

}  // namespace

Camera* Camera::Main() {
    return runningCameras.empty() ? nullptr : runningCameras.front();
}

View Camera::MainView() {
    return Main() ? Main()->CurrentView() : View{.area = Rect::Around({0, 0}, Application::ScreenSize())};
}

View Camera::CurrentView() const {
    const Vec2 screen = Application::ScreenSize();
    // The logical screen has its origin in the middle, hence the half: on a screen 800 wide, a
    // full viewport runs from -400 to 400.
    return {transform().WorldPosition(),
            Rect::Between((viewport.Min() - 0.5f) * screen, (viewport.Max() - 0.5f) * screen)};
}

void Camera::OnEnable() {
    runningCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(runningCameras, this);
}

}  // namespace engine
