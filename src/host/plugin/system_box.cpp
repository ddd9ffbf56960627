/*
 * Builds a modal box from a `Content` and sees that it is answered once. `Open` creates a screen
 * that captures input, stacks the rows in a `Column`, and fits the sheet to the height that they
 * turn out to need. Buttons, the back key and a tap outside all go through `Answer`, which closes
 * the box before it runs the caller's action.
 */
#include "host/plugin/system_box.h"

#include <utility>

#include "engine/device/input.h"
#include "engine/tween/widget_tween.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/panel.h"
#include "host/plugin/tap_action.h"
#include "scenes/kit/button.h"

namespace host {
namespace {

using engine::Color;
using engine::Vec2;
using scenes::Node;
using scenes::TextStyle;

constexpr int kPanelOrder = 1000;
// The width inside the margins. With 24 on either side the sheet is 420 wide.
constexpr float kWidth = SystemBox::kInnerWidth;
constexpr float kMargin = 24;
constexpr float kGap = 18;
constexpr float kButtonHeight = scenes::Button::kSmallestSide;
constexpr float kButtonGap = 10;
constexpr float kSpinnerSide = 48;
constexpr float kFadeSeconds = 0.12f;

constexpr Color kTitleColor = Color::Hex(0x1c2230);
constexpr Color kMessageColor = Color::Hex(0x444c5e);
constexpr Color kAccent = Color::Hex(0x1f5fc4);
constexpr Color kPaleAccent = Color::Hex(0xe2eaf8);

/// Places things one below another, from its object's origin down.
class Column : public Node {
public:
    explicit Column(Node node) : Node(node) {}

    float Height() const { return height; }

    /// The middle of a new row.
    Vec2 Take(float rowHeight, float gap = kGap) {
        // The first row has no gap above it. Rows of 40 and 58 with a gap of 18 give a height of
        // 116 and middles at -20 and -87.
        height += (height > 0 ? gap : 0) + rowHeight;
        return {0, rowHeight / 2 - height};
    }

    void AddText(std::string name, const std::string& text, const TextStyle& style) {
        if (text.empty())
            return;
        // The label is made at the origin first, because its height is known only once the text is
        // laid out. It then moves to its row and half the width to the left, where the text
        // begins.
        engine::Label& label = AddLabel(std::move(name), text, {0, 0}, style.Left());
        label.transform().MoveTo(Take(label.PrintedBounds().Size().y) - Vec2(kWidth / 2, 0));
    }

private:
    float height = 0;
};

void AddSpinner(Column& column) {
    engine::Sprite& spinner = column.AddSprite("Spinner", "system_spinner", column.Take(kSpinnerSide));
    spinner.color = kAccent;
    // A full turn ends at the angle where it began, so the loop shows no jump.
    spinner.object().Add<engine::AngleTween>(0.0f, -360.0f, 1.0f).style = engine::WidgetTween::Style::Loop;
}

void AddButton(Node parent, const SystemBox::Choice& choice, Vec2 at, float width) {
    const Vec2 size{width, kButtonHeight};
    const scenes::Button button(parent, choice.name, at, size);
    button.Face().AddSprite("Plate", "system_button", {0, 0}, size).color =
        choice.isMain ? kAccent : kPaleAccent;
    button.Face().AddLabel("Label", choice.text, {0, 0},
                           TextStyle{22, choice.isMain ? engine::kWhite : kAccent}.Within(width - kMargin));
    button.Add<TapAction>(choice.action);
}

void AddChoices(Column& column, const std::vector<SystemBox::Choice>& choices, bool stacked) {
    if (choices.size() == 2 && !stacked) {
        const Vec2 middle = column.Take(kButtonHeight);
        // Each button is 181 wide and its middle 95.5 from the centre, so the pair fills the 372
        // exactly with 10 between them.
        const float width = (kWidth - kButtonGap) / 2;
        const Vec2 aside{(width + kButtonGap) / 2, 0};
        // The first choice goes on the right, where a phone's dialogs have their main one.
        AddButton(column, choices[0], middle + aside, width);
        AddButton(column, choices[1], middle - aside, width);
        return;
    }
    float gap = kGap;
    // `exchange` gives the first button the wider gap to the content above it and the later ones
    // the narrower gap.
    for (const SystemBox::Choice& choice : choices)
        AddButton(column, choice, column.Take(kButtonHeight, std::exchange(gap, kButtonGap)), kWidth);
}

}  // namespace

SystemBox& SystemBox::Open(std::string name, const Content& content) {
    const Node screen = Node::Screen(std::move(name));
    screen.object().KeepAcrossScenes();
    screen.object().Get<engine::Panel>()->order = kPanelOrder;
    screen.Add<engine::AlphaTween>(0.0f, 1.0f, kFadeSeconds).Rewind();
    auto& box = screen.Add<SystemBox>();
    engine::Input::Capture(box);

    // The dimmer is there even if the box can't be cancelled; it then has no action, and `cancel`
    // stays empty for `Update`.
    const Node outside = screen.AddDimmer("Outside");
    if (content.cancellable) {
        box.cancel = box.Answer(content.onCancel);
        outside.Add<TapAction>(box.cancel);
    }

    // Made before the content but sized last, when the column's height is known.
    engine::Sprite& sheet = screen.AddSprite("Sheet", "system_box");
    Column column(screen.AddGroup("Content"));
    column.AddText("Title", content.title, TextStyle{26, kTitleColor}.Wrapped(kWidth, 80));
    column.AddText("Message", content.message, TextStyle{21, kMessageColor}.Wrapped(kWidth, 260));
    if (content.pictureHeight > 0)
        box.picture = column.AddGroup("Picture", column.Take(content.pictureHeight));
    if (content.busy)
        AddSpinner(column);

    // The choices are copied because `content` is const. Each action is then wrapped, so that all
    // the buttons and the cancel share one `answered` flag.
    std::vector<Choice> choices = content.choices;
    for (Choice& choice : choices)
        choice.action = box.Answer(choice.action);
    AddChoices(column, choices, content.stacked);

    // The column grows down from its origin, so lifting it by half its height centres it: a height
    // of 116 then reaches from 58 to -58.
    column.transform().MoveTo(Vec2(0, column.Height() / 2));
    sheet.size = Vec2(kWidth, column.Height()) + 2 * kMargin;
    // Takes the taps that fall between the buttons, which would otherwise count as taps outside
    // and cancel the box.
    sheet.object().Add<engine::HitArea>(sheet.size);
    return box;
}

void SystemBox::Update() {
    if (cancel && engine::Input::CapturedKeyWentDown(*this, engine::Key::Back))
        cancel();
}

std::function<void()> SystemBox::Answer(std::function<void()> action) {
    return [this, action = std::move(action)] {
        // The flag is set by the first answer, and later ones return here. `Close` comes before
        // the action, but the object lasts until the end of the step, so this function still
        // exists while the action runs.
        if (std::exchange(answered, true))
            return;
        Close();
        if (action)
            action();
    };
}

}  // namespace host
