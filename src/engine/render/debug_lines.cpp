/*
 * Lines are stored with the last step in which they show. `Draw` turns those of one pass into thin
 * quads on the canvas, and `BeginStep` drops the expired ones.
 */
#include "engine/render/debug_lines.h"

#include <glm/geometric.hpp>

#include "engine/device/time.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

constexpr float kWidthOnScreen = 2;

}  // namespace

void DebugLines::Add(Vec2 start, Vec2 end, Color color, float duration, Pass pass) {
    // A line without length has no direction, and normalizing it in `Draw` would divide by zero.
    if (start != end)
        Current().lines.push_back({start, end, color, pass, Time::StepCount() + Time::StepsIn(duration)});
}

void DebugLines::Draw(Canvas& canvas, Pass pass) {
    for (const Line& line : Current().lines) {
        if (line.pass != pass)
            continue;
        // Looked up only once there is a line to draw, so a missing sprite is no fault until then.
        const Frame* solid = Atlas::Main().Require("white");
        if (!solid)
            return;
        const View view = Camera::MainView();
        const Vec2 along = glm::normalize(line.end - line.start);
        // Half the width, in world units, to each side. At a zoom of 100 that is 0.01, so the line
        // stays 2 units wide on the screen at any zoom.
        const Vec2 side = Vec2(-along.y, along.x) * (kWidthOnScreen / 2 / view.Zoom());
        const Vec2 pixel = solid->pixels.Centre();
        const Canvas::Corner corners[] = {{line.start - side, pixel},
                                          {line.start + side, pixel},
                                          {line.end + side, pixel},
                                          {line.end - side, pixel}};
        // The ends are world points already, so the plane is the world's own.
        canvas.Place(glm::mat4(1), view, view.area, 1);
        canvas.Polygon(*solid->texture, corners, line.color);
    }
}

void DebugLines::BeginStep() {
    // A line whose last step is 10 survives the start of step 10 and goes at the start of step 11.
    std::erase_if(lines, [](const Line& line) { return line.lastStep < Time::StepCount(); });
}

}  // namespace engine
