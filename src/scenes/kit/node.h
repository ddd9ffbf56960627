#pragma once

#include <string>
#include <string_view>

#include "core/language.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/sprite.h"
#include "scenes/kit/text_style.h"

namespace scenes {

using engine::Vec2;

/// An object of a scene under construction, with short ways to put things below it. It is passed by value,
/// and stands in wherever an object or a handle to one is wanted.
class Node {
public:
    Node(engine::Object& object) : target(&object) {}

    /// A top-level object in whose plane one unit is one unit of the logical screen.
    static Node Screen(std::string name = "UI");

    engine::Object& object() const { return *target; }
    engine::Transform& transform() const { return target->transform(); }
    operator engine::Object&() const { return *target; }
    operator engine::Ref<engine::Object>() const { return target; }

    /// A component on this very object.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) const {
        return target->Add<T>(std::forward<Arguments>(arguments)...);
    }

    /// Makes it start inactive.
    Node Hidden() const;

    /// Makes it swell and shrink gently for as long as it is shown, in about `seconds` each way.
    void Breathe(float swell = 0.04f, float seconds = 0.9f) const;

    /// Floats it to and fro between where it is and `reach` further on, in about `seconds` each way.
    void Drift(Vec2 reach, float seconds) const;

    /// Tells the analytics service, on its first frame, that `page` was seen.
    void ReportsView(std::string page) const;

    // Each of these makes a child. Where depths are equal, a later child is drawn over an earlier one.

    Node AddGroup(std::string name, Vec2 at = {0, 0}) const;
    Node AddPanel(std::string name, int order) const;

    /// With no size, the sprite is as large as it was drawn.
    engine::Sprite& AddSprite(std::string name, std::string_view sprite, Vec2 at = {0, 0},
                              Vec2 size = {0, 0}) const;
    engine::Label& AddLabel(std::string name, std::string_view text, Vec2 at, const TextStyle& style) const;
    /// One that follows the text language by itself.
    engine::Label& AddLabel(std::string name, const Phrase& text, Vec2 at, const TextStyle& style) const;

    engine::AudioSource& AddSound(std::string name, std::string clip) const;

    /// A looping effect plays from the start; a burst waits to be played.
    engine::Particles& AddParticles(std::string name, Vec2 at, engine::ParticleMaterial material,
                                    const engine::ParticleMotion& motion) const;

    /// Covers the whole screen unseen, and swallows every touch.
    Node AddBlocker(std::string name) const;

    /// A blocker that darkens what is behind it.
    Node AddDimmer(std::string name) const;

private:
    engine::Object* target;
};

}  // namespace scenes
