#include "framework/widgets/tween_manager.h"

#include "engine/tween/widget_tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace {

template <class Visit>
void WalkBelow(const engine::Object& root, const Visit& visit) {
    for (const auto& child : root.Children()) {
        WalkBelow(*child, visit);
        visit(*child);
    }
}

template <class T>
void EnableAll(const engine::Object& object) {
    for (T* component : object.GetAll<T>())
        component->SetEnabled(true);
}

void Skip(engine::WidgetTween* tween) {
    if (tween)
        tween->duration = 0;
}

}  // namespace

void TweenManager::Receivers(engine::ReceiverTable<TweenManager>& on) {
    on("OnActiveAll", &TweenManager::OnActiveAll);
    on("OnActivePosition", &TweenManager::OnActivePosition);
    on("OnActiveScale", &TweenManager::OnActiveScale);
    on("OnActiveLabel", &TweenManager::OnActiveLabel);
    on("OnActiveParticleAllPlay", &TweenManager::OnActiveParticleAllPlay);
    on("OnActiveTweenAll", &TweenManager::OnActiveTweenAll);
}

void TweenManager::OnActiveAll() {
    OnActivePosition();
    OnActiveScale();
    OnActiveLabel();
    OnActiveParticleAllPlay();
}

void TweenManager::OnActivePosition() {
    EnableAll<engine::PositionTween>(object());
}

void TweenManager::OnActiveScale() {
    EnableAll<engine::ScaleTween>(object());
}

void TweenManager::OnActiveLabel() {
    EnableAll<engine::Label>(object());
}

void TweenManager::OnActiveParticleAllPlayRoop(engine::Object& root) {
    WalkBelow(root, [](engine::Object& below) {
        if (auto* particles = below.Get<engine::Particles>())
            particles->Play();
    });
}

void TweenManager::OnActiveTweenAllRoop(engine::Object& root) {
    WalkBelow(root, [](engine::Object& below) {
        if (auto* manager = below.Get<TweenManager>())
            manager->OnActiveAll();
    });
}

void TweenManager::TweenSkipAllRoop(engine::Object& root) {
    WalkBelow(root, [](engine::Object& below) {
        PositionSkip(below.transform());
        ScaleSkip(below.transform());
    });
}

void TweenManager::PositionSkip(engine::Transform& target) {
    Skip(target.object().Get<engine::PositionTween>());
}

void TweenManager::ScaleSkip(engine::Transform& target) {
    Skip(target.object().Get<engine::ScaleTween>());
}
