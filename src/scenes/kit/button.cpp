/*
 * Builds buttons from an outer object, which has the hit area, the feel and the click sound, and a
 * face inside it, which holds the pictures and captions. The methods that set up a click collect
 * its steps in one TouchMessage. They are const and return a Button by value, yet work on the same
 * object, so calls can be chained.
 */
#include "scenes/kit/button.h"

#include <glm/common.hpp>

#include <array>

#include "engine/widgets/hit_area.h"
#include "scenes/kit/button_feel.h"
#include "services/analytics/analytics_button.h"

namespace scenes {
namespace {

struct Look {
    std::string_view bar;
    std::string_view round;
    engine::Color outline;
};

// The rows follow the order of Tone, so a new tone needs its row at the same place. For a tone
// without one, at() throws.
const Look& LookOf(Tone tone) {
    static constexpr std::array<Look, 4> kLooks{{{"button_green", "round_green", palette::kGreenDark},
                                                 {"button_blue", "round_blue", palette::kBlueDark},
                                                 {"button_red", "round_red", palette::kRedDark},
                                                 {"button_gold", "round_gold", palette::kGoldDark}}};
    return kLooks.at(static_cast<size_t>(tone));
}

/// The bevel is thicker below, so the middle of a button's top is above the middle of its picture.
constexpr Vec2 kCaptionPlace{0, 2};
constexpr float kCaptionMargin = 18;
constexpr Vec2 kRoundSize{64, 64};

}  // namespace

Button::Button(Node parent, std::string name, Vec2 at, Vec2 size)
    : Node(parent.AddGroup(std::move(name), at)), face(AddGroup("Face")), size(size) {
    // Each side is raised on its own: a button of 220 by 40 is touched over 220 by 56. The stored
    // size stays 220 by 40.
    Add<engine::HitArea>(glm::max(size, kSmallestSide));
    auto& feel = Add<ButtonFeel>();
    feel.face = face;
    feel.click = Add<engine::AudioSource>("click");
}

Button::Button(Node parent, std::string name, Tone tone, Vec2 at, Vec2 size)
    : Button(parent, std::move(name), at, size) {
    // Set in the body, because a delegating constructor can have no other initialisers. AddText
    // takes the colour of its outline from the tone.
    this->tone = tone;
    face.Add<engine::Sprite>(LookOf(tone).bar).size = size;
}

Button Button::Round(Node parent, std::string name, Tone tone, std::string_view icon, Vec2 at) {
    Button button(parent, std::move(name), at, kRoundSize);
    button.tone = tone;
    button.face.Add<engine::Sprite>(LookOf(tone).round);
    button.face.AddSprite("Icon", icon, kCaptionPlace / 2.0f);
    return button;
}

engine::Sprite& Button::AddCaption(std::string_view sprite) const {
    return face.AddSprite("Caption", sprite, kCaptionPlace);
}

// A button 220 wide leaves 184 for the text, with 18 free on each side.
engine::Label& Button::AddText(std::string_view text, float fontSize) const {
    return face.AddLabel("Label", text, kCaptionPlace,
                         Cream(fontSize, LookOf(tone).outline).Within(size.x - 2 * kCaptionMargin));
}

engine::Label& Button::AddText(const Phrase& text, float fontSize) const {
    engine::Label& label = AddText(text.Text(), fontSize);
    label.object().Add<PhraseLabel>(text);
    return label;
}

Button Button::Sends(engine::Ref<engine::Object> target, std::string method, std::string param) const {
    Message().sendObjects.push_back({target, std::move(method), std::move(param)});
    return *this;
}

// A second call replaces the scene, whereas Sends adds another step.
Button Button::Loads(std::string scene) const {
    Message().nextSceneName = std::move(scene);
    return *this;
}

// Looking for the component first keeps all the steps in one list, and so in the order of the
// calls.
TouchMessage& Button::Message() const {
    TouchMessage* message = object().Get<TouchMessage>();
    return message ? *message : Add<TouchMessage>();
}

Button Button::Reports(std::string page) const {
    auto& report = Add<Harrowmere::Android::Analytics::AnalyticsButton>();
    report.category = std::move(page);
    // The object's name is what gets reported, so renaming a button also changes the action that
    // the service sees.
    report.action = object().name;
    return *this;
}

Button Button::Breathes() const {
    Breathe();
    return *this;
}

}  // namespace scenes
