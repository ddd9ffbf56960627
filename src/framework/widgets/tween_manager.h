#pragma once

#include "engine/scene/object.h"

/// Starts or skips the widget tweens and particles of a tree of objects. Each walk takes in everything below
/// the object that it is given, children before their parent, but not that object itself.
class TweenManager : public engine::Component {
public:
    /// Enables this object's position tweens, scale tweens and labels, and plays the particles below it.
    void OnActiveAll();
    void OnActivePosition();
    void OnActiveScale();
    void OnActiveLabel();

    void OnActiveParticleAllPlay() { OnActiveParticleAllPlayRoop(object()); }
    static void OnActiveParticleAllPlayRoop(engine::Object& root);

    /// Runs `OnActiveAll` of every manager below.
    void OnActiveTweenAll() { OnActiveTweenAllRoop(object()); }
    static void OnActiveTweenAllRoop(engine::Object& root);

    /// Makes the first position tween and the first scale tween of every object below end at once.
    static void TweenSkipAll(engine::Object& root) { TweenSkipAllRoop(root); }
    static void TweenSkipAllRoop(engine::Object& root);
    static void PositionSkip(engine::Transform& target);
    static void ScaleSkip(engine::Transform& target);

    static void Receivers(engine::ReceiverTable<TweenManager>& on);
};
