#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

#include "engine/device/log.h"
#include "engine/render/color.h"
#include "engine/scene/geometry.h"

namespace engine {
class Object;
}

/// The game's diagnostics. They write and draw in a development build, and do nothing in a release.
class Debug {
public:
    static bool isDebugBuild;

    /// A message is any value with a text form. A context adds that object's path to the line.
    template <class Message>
    static void Log(const Message& message, const engine::Object* context = nullptr) {
        Report(engine::Log::Level::Info, message, context);
    }
    template <class Message>
    static void LogWarning(const Message& message, const engine::Object* context = nullptr) {
        Report(engine::Log::Level::Warning, message, context);
    }
    template <class Message>
    static void LogError(const Message& message, const engine::Object* context = nullptr) {
        Report(engine::Log::Level::Error, message, context);
    }

    /// Shows a line of the world for this step, or for `duration` seconds. With the depth test, widgets hide
    /// it.
    static void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color = engine::kWhite,
                         float duration = 0, bool depthTest = false);
    static void DrawRay(engine::Vec3 start, engine::Vec3 direction, engine::Color color = engine::kWhite,
                        float duration = 0, bool depthTest = false);

    /// Stops in the debugger, if one is attached.
    static void Break();

    /// These two are silent in every build.
    static void LogException(const std::exception&) {}
    static void Assert(bool) {}

private:
    template <class Message>
    static void Report(engine::Log::Level level, const Message& message, const engine::Object* context) {
        if (isDebugBuild)
            Write(level, fmt::format("{}", message), context);
    }

    static void Write(engine::Log::Level level, const std::string& text, const engine::Object* context);
};
