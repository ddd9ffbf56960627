/*
 * Assembles a pop-up under one holder object, which carries the MessageWindow and has the dimmer,
 * the input blocker and the visible frame as children. Those three start hidden while the holder
 * does not. The frame finds the MessageWindow through its parent, so the holder has to exist
 * first, which the base initializer sees to.
 */
#include "scenes/kit/dialog.h"

#include "engine/device/input_captor.h"
#include "engine/tween/widget_tween.h"
#include "engine/widgets/panel.h"
#include "scenes/kit/entrance.h"

namespace scenes {
namespace {

constexpr float kMotionTime = 0.25f;
constexpr float kRibbonRoom = 48;

/// Above every window of a scene, whichever of them is moving.
constexpr int kBlockerOrder = 200;

Node AddHolder(Node parent, std::string name, int order) {
    const Node holder = parent.AddPanel(std::move(name), order);
    const Node dimmer = holder.AddDimmer("Filter").Hidden();
    // Fades from clear to the alpha the dimmer was built with, in half the time of the window's
    // own motion.
    dimmer.Add<engine::AlphaTween>(0.0f, dimmer.object().Get<engine::Sprite>()->Alpha(), kMotionTime / 2);
    dimmer.Add<Entrance>();

    const Node blocker = holder.AddBlocker("Blocker").Hidden();
    blocker.Add<engine::Panel>(kBlockerOrder);
    blocker.Add<engine::InputCaptor>();  // The bubble field reads touches that no hit area can stop.

    auto& window = holder.Add<MessageWindow>();
    window.fillter = dimmer;
    window.endMyFillter = blocker;
    window.openTweenType = window.closeTweenType = MessageWindow::TweenType::Scale;
    window.tweenTime = kMotionTime;
    return holder;
}

}  // namespace

Dialog::Dialog(Node parent, std::string name, Vec2 size, int order)
    : WindowFrame(AddHolder(parent, std::move(name), order), "Window", size) {
    Window().window = Hidden();
    Add<Entrance>().sound = Add<engine::AudioSource>("window_open");
}

engine::Label& Dialog::AddTitle(const Phrase& title) const {
    engine::Label& label = WindowFrame::AddTitle(title.Text());
    Window().titleLabel = label;
    Window().titleJp = title.jp;
    Window().titleEn = title.en;
    return label;
}

engine::Label& Dialog::AddMessage(const Phrase& message) const {
    engine::Label& label = AddMessage();
    label.object().Add<PhraseLabel>(message);
    return label;
}

engine::Label& Dialog::AddMessage() const {
    // A frame 280 high gives a top of 140 - 48 = 92 and a bottom of -140 + 108 = -32, so the text
    // box is 124 high and centred at 30.
    const float top = Top() - kRibbonRoom;
    const float bottom = Bottom() + kAnswerRoom;
    engine::Label& label =
        AddLabel("Text", "", {0, (top + bottom) / 2}, Ink(26).Wrapped(InnerWidth() - 8, top - bottom));
    Window().textMesh = label;
    return label;
}

Button Dialog::AddAnswer(std::string name, Tone tone, std::string_view caption, Slot slot) const {
    constexpr float kGap = 12;
    const float width = slot == Slot::Centre ? 200 : std::min(180.0f, (InnerWidth() - 2 * kGap) / 2);
    // The slot's value less one gives -1, 0 or 1, so the order of the enum matters. In a frame 400
    // wide, side buttons are (344 - 24) / 2 = 160 wide and sit at -86 and 86, with 12 between
    // them.
    const float x = static_cast<float>(static_cast<int>(slot) - 1) * (width + kGap) / 2;
    const Button button(*this, std::move(name), tone, {x, Bottom() + 66}, {width, 68});
    if (!caption.empty())
        button.AddCaption(caption);
    return button;
}

void Dialog::WhenClosed(engine::Ref<engine::Object> target, std::string method) const {
    Window().closeFinishMethodList.push_back({target, std::move(method)});
}

}  // namespace scenes
