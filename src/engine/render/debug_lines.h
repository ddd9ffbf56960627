#pragma once

#include <cstdint>
#include <vector>

#include "engine/device/service.h"
#include "engine/render/color.h"
#include "engine/scene/geometry.h"

namespace engine {

class Canvas;

/// Thin lines in the world, seen through the main camera, that show a developer what the game is working out.
class DebugLines : public Service<DebugLines> {
public:
    enum class Pass { UnderWidgets, OverWidgets };

    /// The line is drawn after this step, and for `duration` seconds more.
    static void Add(Vec2 start, Vec2 end, Color color, float duration, Pass pass);

    static void Draw(Canvas& canvas, Pass pass);

    /// Forgets the lines whose time is up.
    void BeginStep();

private:
    struct Line {
        Vec2 start;
        Vec2 end;
        Color color;
        Pass pass;
        int64_t lastStep;
    };

    std::vector<Line> lines;
};

}  // namespace engine
