#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

/// What each particle of an effect looks like.
struct ParticleMaterial {
    std::string sprite;
    Color tint;
    float paleness = 0;  ///< Each particle is mixed with up to this much white.
    std::string flash;   ///< A sprite that swells and fades once behind a burst, if any.
};

/// How the particles of an effect come, move and go. Lengths are in its object's units.
struct ParticleMotion {
    int count = 12;
    float lifetime = 0.6f;
    bool loops = false;    ///< A steady stream of `count` living particles, in place of one burst.
    bool trails = false;   ///< Each stays where it was born when the object moves on.
    Vec2 area{0};          ///< They are born anywhere in a rectangle of this size.
    float speed = 150;     ///< The fastest; the slowest has a third of it.
    float direction = 90;  ///< In degrees, anticlockwise from the right.
    float spread = 360;
    float drag = 3;  ///< The share of its speed that it loses in a second, compounded.
    float gravity = 0;
    float startSize = 20;
    float endSize = 4;
    float spin = 180;  ///< Degrees a second, either way, at most.
};

/// A particle effect. Each particle's place follows from its age and a seed, so nothing is simulated and an
/// effect that is not drawn costs nothing. It never draws from the game's random numbers.
class Particles : public Widget {
public:
    ParticleMaterial material;
    ParticleMotion motion;

    Particles(ParticleMaterial material, ParticleMotion motion)
        : material(std::move(material)), motion(motion) {}

    /// Begins anew.
    void Play();
    void Stop() { startStep.reset(); }
    bool IsPlaying() const;

    void Draw(Canvas& canvas) const override;
    void Describe(Wiring& wiring) const override;

private:
    /// Where the object stood in the world when a trailing particle was first drawn.
    struct Birth {
        int64_t round = -1;
        Vec3 place{0};
    };

    void DrawFlash(Canvas& canvas) const;
    float Age() const;
    Vec2 Origin(int index, int64_t round) const;

    std::optional<int64_t> startStep;
    uint64_t seed = 0;
    mutable std::vector<Birth> births;
};

}  // namespace engine
