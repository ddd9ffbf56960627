#include "framework/basic/debug.h"

#include "engine/device/application.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/object.h"

bool Debug::isDebugBuild = engine::Application::IsDevelopmentBuild();

void Debug::DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color, float duration,
                     bool depthTest) {
    using Pass = engine::DebugLines::Pass;
    if (isDebugBuild)
        engine::DebugLines::Add(start, end, color, duration,
                                depthTest ? Pass::UnderWidgets : Pass::OverWidgets);
}

void Debug::DrawRay(engine::Vec3 start, engine::Vec3 direction, engine::Color color, float duration,
                    bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

void Debug::Break() {
    if (isDebugBuild)
        engine::Application::Break();
}

void Debug::Write(engine::Log::Level level, const std::string& text, const engine::Object* context) {
    engine::Log::Write(level, context ? fmt::format("{} ({})", text, context->Path()) : text);
}
