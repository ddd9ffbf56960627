#include "framework/basic/debug.h"

#include "engine/device/application.h"
#include "engine/scene/object.h"

bool Debug::isDebugBuild = engine::Application::IsDevelopmentBuild();

void Debug::Write(engine::Log::Level level, const std::string& text, const engine::Object* context) {
    engine::Log::Write(level, context ? fmt::format("{} ({})", text, context->Path()) : text);
}
