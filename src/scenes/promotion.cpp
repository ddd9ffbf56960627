/*
 * Adds the promotion icon and the full-screen promotion page, each run by its own manager
 * component. The icon lives inside the scene that asks for it, while the page gets a separate
 * screen as its root. A Farewell on the asking scene links the two lifetimes: when that scene
 * goes, it tells the page to give up.
 */
#include "scenes/promotion.h"

#include "engine/device/application.h"
#include "engine/scene/wiring.h"
#include "scenes/kit/button.h"
#include "scenes/kit/dialog.h"
#include "services/promotion/icon_manager.h"
#include "services/promotion/page_manager.h"

namespace scenes {
namespace {

using Harrowmere::Behaviour::More::IconManager;
using Harrowmere::Behaviour::More::PageManager;

/// Sends a message when its scene ends, to something that outlives it.
class Farewell : public engine::Component {
public:
    explicit Farewell(engine::Message message) : message(std::move(message)) {}

    // Declares the message to the wiring, so that the link to the page is known there too. A
    // message without a target is left out.
    void Describe(engine::Wiring& wiring) const override {
        if (message.target)
            wiring.Sends(message);
    }

private:
    void OnDestroy() override { message.Send(); }

    engine::Message message;
};

}  // namespace

void AddPromotionIcon(Node ui, Vec2 at) {
    constexpr Vec2 kSize{66, 66};
    const Node holder = ui.AddGroup("MoreIcon", at);
    auto& icon = holder.Add<IconManager>();
    icon.isInit = true;

    // Only the button is hidden. The manager sits on the holder around it and can bring the button
    // back through icon.button.
    const Button button(holder, "Button", {0, 0}, kSize);
    icon.button = button.Sends(icon, "OnClick").Hidden();

    const Node face = button.Face();
    icon.defaultIcon = face.AddSprite("Default", "more_default", {0, 0}, kSize).object();
    // The loaded picture has the same place and size as the default one, so either can stand in
    // for the other.
    icon.view = face.AddGroup("Picture").Add<engine::TextureView>(kSize);
    face.AddLabel("Caption", Phrase{.jp = "おすすめ", .en = "More"}, {0, -30}, Cream(16).Within(70));
}

void AddPromotionPage(Node ui) {
    const Node root = Node::Screen("MorePage");
    const Node offset = root.AddPanel("Page", Dialog::kOrder).Hidden();
    offset.AddDimmer("Dimmer");

    // The manager is on the root, outside the hidden panel, and shows the page through `offset`.
    auto& page = root.Add<PageManager>();
    page.offset = offset;
    page.image = offset.AddGroup("Picture").Add<engine::TextureView>(engine::kDesignScreen);
    offset.AddLabel("Notice", Phrase{.jp = "広告", .en = "Advertisement"}, {-216, 396}, Cream(16).Left());

    // Left to itself, a slow page would follow the player and open over a stage.
    ui.Add<Farewell>(engine::Message{root, "Failure"});
}

}  // namespace scenes
