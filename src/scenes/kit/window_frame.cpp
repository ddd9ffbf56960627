/*
 * Draws the framed sheet at a given size and hangs the ribbon, title and close button on its
 * edges, all measured from its centre.
 */
#include "scenes/kit/window_frame.h"

#include "engine/widgets/hit_area.h"

namespace scenes {

WindowFrame::WindowFrame(Node parent, std::string name, Vec2 size)
    : Node(parent.AddGroup(std::move(name))), size(size) {
    Add<engine::Sprite>("window").size = size;
    Add<engine::HitArea>(size);
}

Node WindowFrame::AddRibbon() const {
    const Node ribbon = AddGroup("Ribbon", {0, Top() - 4});
    ribbon.AddSprite("Cloth", "window_title", {0, -4}, {RibbonWidth(), 0});
    return ribbon;
}

engine::Label& WindowFrame::AddTitle(std::string_view text) const {
    // A frame 440 wide has a ribbon of 330, so its title shrinks to fit 234.
    constexpr float kTails = 96;
    return AddRibbon().AddLabel("Title", text, {0, 0},
                                Cream(26, palette::kVioletDark).Within(RibbonWidth() - kTails));
}

Button WindowFrame::AddCloseButton() const {
    return Button::Round(*this, "Close", Tone::Red, "icon_close", size / 2.0f - Vec2(22, 14));
}

float WindowFrame::RibbonWidth() const {
    constexpr float kRoomForCorners = 110;
    // Frames up to 350 wide get the shortest ribbon, 240, and those from 510 the longest, 400.
    return std::clamp(size.x - kRoomForCorners, 240.0f, 400.0f);
}

}  // namespace scenes
