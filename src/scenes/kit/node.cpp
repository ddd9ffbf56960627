/*
 * Creates scene objects and dresses them with components, so that a screen can be written as a
 * chain of short calls. The builders of children go through AddGroup, which makes and places the
 * child, and then add what it needs. AddDimmer builds on AddBlocker, so it stops touches as well.
 * Breathe and Drift share SwingSpeed, which turns a duration into a speed for BreathMove.
 */
#include "scenes/kit/node.h"

#include <cmath>
#include <numbers>

#include "engine/device/application.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/panel.h"
#include "play/effects/breath_move.h"
#include "services/analytics/analytics_page_view.h"

namespace scenes {
namespace {

/// Larger than the screen, so that it still covers it from a parent that is off centre.
constexpr Vec2 kCoverSize = engine::kDesignScreen * 3.0f;
constexpr float kDimming = 0.68f;

/// The whole-number speed that comes nearest to `seconds` each way. Any other would make a breath jump.
float SwingSpeed(float seconds) {
    // For 0.9 seconds, pi / 0.9 = 3.49 rounds to 3, so a swing really takes about 1.05 seconds.
    // Past 2 pi seconds the quotient would round to 0, which is no motion, so 1 is the floor.
    return std::max(1.0f, std::round(std::numbers::pi_v<float> / seconds));
}

}  // namespace

Node Node::Screen(std::string name) {
    engine::Object& screen = engine::Object::Create(std::move(name));
    // After this scale the design height measures 2 units outside the screen object, while its
    // children are laid out in design units.
    screen.transform().SetScale(engine::Vec3(2 / engine::kDesignScreen.y));
    screen.Add<engine::Panel>();
    return screen;
}

Node Node::Hidden() const {
    target->SetActive(false);
    return *this;
}

void Node::Breathe(float swell, float seconds) const {
    auto& breath = Add<BreathMove>();
    breath.sclMoveSpeed = engine::Vec3(SwingSpeed(seconds));
    // The radius is taken from the present scale, so set the scale before this call. At scale 1, a
    // swell of 0.04 gives a radius of 0.02.
    breath.sclMoveRadius = transform().Scale() * swell / 2.0f;
}

void Node::Drift(Vec2 reach, float seconds) const {
    // The swing goes both ways from its middle, so the node first moves by half the reach. With a
    // reach of 10 it centres on 5 with a radius of 5, and covers 0 to 10. A second call would
    // shift it again.
    transform().MoveTo(Vec2(transform().Position()) + reach / 2.0f);
    auto& drift = Add<BreathMove>();
    drift.posMoveSpeed = {Vec2(SwingSpeed(seconds)), 0};
    drift.posMoveRadius = {reach / 2.0f, 0};
    // Few speeds are possible, so neighbours would otherwise rise and fall as one.
    drift.startTime = std::fmod(seconds, 1.0f);
}

void Node::ReportsView(std::string page) const {
    auto& view = Add<Harrowmere::Android::Analytics::AnalyticsPageView>();
    view.page = std::move(page);
    view.atFirstFrame = true;
}

Node Node::AddGroup(std::string name, Vec2 at) const {
    engine::Object& child = engine::Object::Create(std::move(name), target);
    child.transform().MoveTo(at);
    return child;
}

Node Node::AddPanel(std::string name, int order) const {
    const Node child = AddGroup(std::move(name));
    child.Add<engine::Panel>(order);
    return child;
}

engine::Sprite& Node::AddSprite(std::string name, std::string_view sprite, Vec2 at, Vec2 size) const {
    auto& added = AddGroup(std::move(name), at).Add<engine::Sprite>(sprite);
    added.size = size;
    return added;
}

engine::Label& Node::AddLabel(std::string name, std::string_view text, Vec2 at,
                              const TextStyle& style) const {
    auto& label = AddGroup(std::move(name), at).Add<engine::Label>(text);
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.outline = style.outline;
    label.outlineColor = style.outlineColor;
    label.pivot = style.pivot;
    label.size = style.box;
    label.wraps = style.wraps;
    return label;
}

engine::Label& Node::AddLabel(std::string name, const Phrase& text, Vec2 at, const TextStyle& style) const {
    engine::Label& label = AddLabel(std::move(name), text.Text(), at, style);
    // The label already shows the phrase in the present language; this component keeps it in step
    // afterwards.
    label.object().Add<PhraseLabel>(text);
    return label;
}

engine::AudioSource& Node::AddSound(std::string name, std::string clip) const {
    return AddGroup(std::move(name)).Add<engine::AudioSource>(std::move(clip));
}

engine::Particles& Node::AddParticles(std::string name, Vec2 at, engine::ParticleMaterial material,
                                      const engine::ParticleMotion& motion) const {
    auto& particles = AddGroup(std::move(name), at).Add<engine::Particles>(std::move(material), motion);
    if (motion.loops)
        particles.Play();
    return particles;
}

Node Node::AddBlocker(std::string name) const {
    const Node blocker = AddGroup(std::move(name));
    blocker.Add<engine::HitArea>(kCoverSize);
    return blocker;
}

Node Node::AddDimmer(std::string name) const {
    const Node dimmer = AddBlocker(std::move(name));
    auto& shade = dimmer.Add<engine::Sprite>("white");
    shade.size = kCoverSize;
    // Dialogs read this alpha back as the end of their fade, so a change here changes them too.
    shade.color = palette::kNightDeep.WithAlpha(kDimming);
    return dimmer;
}

}  // namespace scenes
