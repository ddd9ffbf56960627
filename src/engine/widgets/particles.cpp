/*
 * Draws a burst or a stream of particles from the time since Play, without simulating them. Each
 * Draw finds every particle's age, rebuilds its random stream from the seed and its number, and
 * has Follow work out its place, size and alpha. Only the birth places of trailing particles are
 * kept between draws.
 */
#include "engine/widgets/particles.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/device/random.h"
#include "engine/device/time.h"
#include "engine/render/canvas.h"
#include "engine/scene/wiring.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

RandomStream seeds(1);

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// One particle at one moment.
struct Particle {
    Vec2 position;
    Vec2 halfAxis;  ///< From its middle to the middle of its right edge.
    float alpha;
};

// The stream arrives in the same state at every age, so a particle keeps its numbers. A draw that
// depended on the age would shift the later ones and make it jump.
Particle Follow(const ParticleMotion& motion, RandomStream random, float age) {
    const float life = age / motion.lifetime;
    // Drawn on its own line, since the order in which arguments are evaluated is not fixed.
    const float across = random.Range(-0.5f, 0.5f);
    const Vec2 start = motion.area * Vec2(across, random.Range(-0.5f, 0.5f));
    const Vec2 heading = Heading(motion.direction + motion.spread * random.Range(-0.5f, 0.5f));
    const float speed = random.Range(motion.speed / 3, motion.speed);
    // Speed fades exponentially, so the way is bounded: with a speed of 150 and a drag of 3 it
    // stays below 50 units. No drag would divide by zero.
    const float coasted = motion.drag > 0 ? (1 - std::exp(-motion.drag * age)) / motion.drag : age;
    const float size = glm::mix(motion.startSize, motion.endSize, life) * random.Range(0.6f, 1.0f);
    // The added 1 gives newborn particles different angles already.
    const float angle = motion.spin * random.Range(-1.0f, 1.0f) * (age + 1);

    // A burst is there at once; a stream's particles fade in, so that none pops up.
    const float fadeIn = motion.loops ? std::min(1.0f, life * 4) : 1;
    // The fade out takes the last 40% of a life: at 0.8 the alpha is half.
    return {start + heading * speed * coasted - Vec2(0, motion.gravity * age * age / 2),
            Heading(angle) * size / 2.0f, fadeIn * std::min(1.0f, (1 - life) * 2.5f)};
}

void DrawParticle(Canvas& canvas, const Frame& frame, const Particle& particle, Color color) {
    const Vec2 right = particle.halfAxis;
    // A quarter turn of `right`, scaled to the sprite's shape: for a 40 by 20 sprite, a half width
    // of 10 gives a half height of 5.
    const Vec2 up = Vec2(-right.y, right.x) * (frame.size.y / frame.size.x);
    const Rect& pixels = frame.pixels;
    const std::array<Canvas::Corner, 4> corners{{{particle.position - right + up, pixels.Min()},
                                                 {particle.position + right + up, {pixels.Right(), pixels.y}},
                                                 {particle.position + right - up, pixels.Max()},
                                                 {particle.position - right - up, {pixels.x, pixels.Top()}}}};
    canvas.Polygon(*frame.texture, corners, color.WithAlpha(color.a * particle.alpha));
}

}  // namespace

void Particles::Play() {
    startStep = Time::StepCount();
    seed = seeds.Next();
    births.clear();
}

bool Particles::IsPlaying() const {
    return startStep && (motion.loops || Age() < motion.lifetime);
}

void Particles::Draw(Canvas& canvas) const {
    const Frame* frame = IsPlaying() ? Atlas::Main().Require(material.sprite) : nullptr;
    if (!frame)
        return;

    DrawFlash(canvas);
    // A stream of 12 with a lifetime of 0.6 bears one every 0.05 seconds; a burst bears all at
    // once.
    const float interval = motion.loops ? motion.lifetime / static_cast<float>(motion.count) : 0;
    for (int index = 0; index < motion.count; ++index) {
        const float sinceFirstBirth = Age() - static_cast<float>(index) * interval;
        if (sinceFirstBirth < 0)
            continue;
        // Counts the rebirths in this slot: with a lifetime of 0.6, 1.5 seconds give round 2 and
        // an age of 0.3.
        const auto round = static_cast<int64_t>(sinceFirstBirth / motion.lifetime);
        const RandomStream random(
            RandomStream(seed + static_cast<uint64_t>(round * motion.count + index)).Next());
        Particle particle = Follow(motion, random, std::fmod(sinceFirstBirth, motion.lifetime));
        particle.position += Origin(index, round);
        DrawParticle(
            canvas, *frame, particle,
            color * Color::Mix(material.tint, kWhite, material.paleness * static_cast<float>(index % 3) / 2));
    }
}

void Particles::DrawFlash(Canvas& canvas) const {
    const Frame* frame = Atlas::Main().Require(material.flash);
    // The flash lasts half a lifetime, and comes once even in a stream.
    const float life = 2 * Age() / motion.lifetime;
    if (!frame || life >= 1)
        return;
    const float width = frame->size.x * glm::mix(0.6f, 1.4f, Eased(Ease::OutCubic, life));
    DrawParticle(canvas, *frame, {{0, 0}, {width / 2, 0}, 1 - life},
                 color * Color::Mix(material.tint, kWhite, material.paleness));
}

void Particles::Describe(Wiring& wiring) const {
    if (!Atlas::Main().Find(material.sprite))
        wiring.Report("the atlas has no \"" + material.sprite + "\"");
}

float Particles::Age() const {
    return static_cast<float>(Time::StepCount() - startStep.value()) * Time::kDelta;
}

Vec2 Particles::Origin(int index, int64_t round) const {
    if (!motion.trails)
        return {0, 0};
    // New entries have round -1, which no particle has, so the first draw of each records its
    // place.
    births.resize(static_cast<size_t>(motion.count));
    Birth& birth = births[static_cast<size_t>(index)];
    if (birth.round != round)
        birth = {round, transform().WorldPosition()};
    return transform().ToLocal(birth.place);
}

}  // namespace engine
