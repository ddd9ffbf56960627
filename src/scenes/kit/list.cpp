/*
 * A fixed outer node takes the drags and the wheel for a clipped inner panel that holds the rows,
 * and a scroll bar reads that same panel's scroller.
 */
#include "scenes/kit/list.h"

#include "scenes/kit/scroll_bar.h"

namespace scenes {
namespace {

constexpr float kRim = 4;
constexpr float kRowGap = 6;
constexpr float kSideMargin = 13;

}  // namespace

List::List(Node parent, std::string name, Vec2 at, Vec2 size)
    : Node(parent.AddGroup(std::move(name), at)), size(size), rows(AddGroup("Rows")) {
    Add<engine::Sprite>("inset").size = size;
    rows.Add<engine::Panel>().clip = engine::Rect::Around({0, 0}, size - 2 * kRim);
    auto& scroller = rows.Add<engine::ScrollPanel>();
    scroller.padding = kRowGap;
    Add<engine::HitArea>(size).scroller = scroller;

    const Node track = AddGroup("ScrollBar", {size.x / 2 - kSideMargin / 2 - 1, 0});
    auto& bar = track.Add<ScrollBar>();
    bar.list = scroller;
    bar.thumb = track.AddSprite("Thumb", "scroll_thumb");
    bar.trackLength = size.y - 2 * kSideMargin;
}

float List::RowWidth() const {
    return size.x - 2 * kSideMargin;
}

Node List::AddRow(std::string name, float pitch, int index) const {
    const float height = pitch - kRowGap;
    // In a well 462 high with a pitch of 100, a row is 94 high and the first is centred at 231 - 4
    // - 6 - 47 = 174, the next at 74.
    const float first = size.y / 2 - kRim - kRowGap - height / 2;
    const Node row = rows.AddGroup(std::move(name), {0, first - pitch * static_cast<float>(index)});
    row.Add<engine::Sprite>("row").size = {RowWidth(), height};
    return row;
}

}  // namespace scenes
