#include "framework/basic/scene/camera.h"

#include "engine/device/application.h"
#include "engine/scene/object.h"
#include "framework/basic/debug.h"

namespace Harrowmere::Basic::Camera {

void Aspect::AdjustAspect(engine::Camera* camera, float width, float height) {
    if (!camera)
        return Debug::Log("cameraが設定されていません。");

    const engine::Vec2 screen = engine::Application::ScreenSize();
    engine::Vec2 share{1, 1};
    if (screen.x / screen.y > width / height)
        share.x = screen.y / height * width / screen.x;
    else
        share.y = screen.x / width * height / screen.y;
    camera->viewport = engine::Rect::Around({0.5f, 0.5f}, share);
}

void Aspect::AdjustAspect(const engine::Object* sceneObject, float width, float height) {
    engine::Camera* camera = sceneObject ? sceneObject->Get<engine::Camera>() : nullptr;
    if (sceneObject && !camera)
        return Debug::Log("オブジェクトにカメラコンポーネントがありません。");
    AdjustAspect(camera, width, height);
}

}  // namespace Harrowmere::Basic::Camera
