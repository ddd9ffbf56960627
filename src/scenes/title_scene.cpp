#include <array>

#include "engine/scene/wiring.h"
#include "engine/tween/widget_tween.h"
#include "scenes/kit/list.h"
#include "scenes/kit/window_frame.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

/// Shows or hides an object when its own is clicked.
class Switch : public engine::Component {
public:
    explicit Switch(engine::Ref<engine::Object> target) : target(target) {}

    static void Receivers(engine::ReceiverTable<Switch>& on) { on("OnClick", &Switch::Flip); }

private:
    void Flip() { target->SetActive(!target->IsActive()); }

    engine::Ref<engine::Object> target;
};

void AddPicture(Node ui) {
    ui.AddSprite("Background", "bg_title");
    ui.AddParticles("Fireflies", {0, -130}, {"glow", palette::kGoldLight},
                    {.count = 16,
                     .lifetime = 5,
                     .loops = true,
                     .area = {480, 360},
                     .speed = 18,
                     .spread = 160,
                     .drag = 0,
                     .startSize = 16,
                     .endSize = 8});

    const Node logo = ui.AddSprite("Logo", "title_logo").object();
    auto& drift = logo.Add<engine::PositionTween>(engine::Vec3(0, 278, 0), engine::Vec3(0, 286, 0), 2.2f);
    drift.ease = engine::Ease::InOutSine;
    drift.style = engine::WidgetTween::Style::PingPong;
    drift.Rewind();
    logo.AddParticles("Glints", {0, 0}, {"spark", palette::kCream},
                      {.count = 4,
                       .lifetime = 1.6f,
                       .loops = true,
                       .area = {380, 100},
                       .speed = 0,
                       .startSize = 34,
                       .endSize = 0,
                       .spin = 60});
}

Node AddBubbleWindow(Node ui) {
    struct Entry {
        const char* sprite;
        const char* jp;
        const char* en;
    };
    constexpr std::array<Entry, 5> kBubbles{{{"title_bubble_1", "あかいハート", "Red heart"},
                                             {"title_bubble_2", "あおいしずく", "Blue drop"},
                                             {"title_bubble_3", "みどりの葉", "Green leaf"},
                                             {"title_bubble_4", "きいろい星 ★", "Yellow star"},
                                             {"title_bubble_5", "むらさきの月", "Purple moon"}}};

    const Node layer = ui.AddPanel("Bubbles", 1).Hidden();
    layer.AddDimmer("Dimmer");
    const WindowFrame window(layer, "Window", {430, 480});
    window.AddTitle("バブル / Bubbles");
    window.AddCloseButton().Add<Switch>(layer);
    const List list(window, "List", {0, -12}, {window.InnerWidth(), 370});
    for (int index = 0; const Entry& entry : kBubbles) {
        const Node row = list.AddRow(entry.en, 90, index++);
        row.AddSprite("Bubble", entry.sprite, {-128, 3});
        row.AddLabel("Japanese", entry.jp, {-84, 17}, Ink(24).Left());
        row.AddLabel("English", entry.en, {-84, -13}, SoftInk(18).Left());
    }
    return layer;
}

}  // namespace

void BuildTitle() {
    const Node ui = Node::Screen();
    AddPicture(ui);
    ui.AddLabel("Motto", "魔導書をバブルから助け出そう！\nFree the mage manuals!", {0, -350}, Cream(22));

    const Button button(ui, "ShowBubbles", Tone::Green, {0, -260}, {300, 84});
    button.AddText("バブル / Bubbles", 30);
    button.Add<Switch>(AddBubbleWindow(ui));
}

}  // namespace scenes
