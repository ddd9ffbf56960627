#include "framework/screen/draw_view.h"

#include <fmt/format.h>

#include "engine/device/log.h"
#include "engine/device/memory.h"
#include "engine/device/time.h"
#include "engine/scene/object.h"
#include "framework/basic/string.h"

namespace Harrowmere::Behaviour::Profiler {
namespace {

constexpr size_t kMegabyte = 1 << 20;
constexpr std::string_view kKindNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};

LogKind KindOf(engine::Log::Level level, std::string_view text) {
    if (level == engine::Log::Level::Error)  // `Log::Guard` marks what it has caught.
        return text.starts_with("exception: ") ? LogKind::Exception : LogKind::Error;
    return level == engine::Log::Level::Warning ? LogKind::Warning : LogKind::Log;
}

}  // namespace

void DrawView::OnCreate() {
    if (!isScreen)
        return;
    engine::Log::SetListener([](engine::Log::Level level, std::string_view text) {
        DebugLogHandler(text, {}, KindOf(level, text));
    });
}

void DrawView::Start() {
    object().KeepAcrossScenes();
    if (const engine::Object* text = isScreen ? engine::Object::Find("Debug/Text") : nullptr)
        guiText = text->Get<engine::Label>();
}

void DrawView::Update() {
    if (isScreen)
        Draw();
}

void DrawView::Draw() {
    if (!guiText)
        return;
    std::string text;
    for (const DrawScreen produce : debugDelegate)
        text += produce();
    guiText->SetText(text);
}

std::string DrawView::Memory() {
    return Basic::String::Append("Memory : ", engine::UsedHeapBytes() / kMegabyte, " / ",
                                 engine::SystemMemoryBytes() / kMegabyte, " MB\n");
}

std::string DrawView::FramesPerSecond() {
    ++frame;
    const double now = engine::Time::RealSinceStart();
    if (const double time = now - oldTime; time >= INTERVAL) {
        frameRate = static_cast<float>(frame / time);
        oldTime = now;
        frame = 0;
    }
    return fmt::format("FPS : {:.7g}\n", frameRate);
}

std::string DrawView::Log() {
    return fmt::to_string(fmt::join(logQueue, ""));
}

void DrawView::DebugLogHandler(std::string_view text, std::string_view /*stackTrace*/, LogKind kind) {
    if (kind == LogKind::Warning)
        return;
    if (logQueue.size() >= MAX_LOG_QUEUE)
        logQueue.pop_front();
    logQueue.push_back(fmt::format("{} : {}\n", kKindNames[static_cast<int>(kind)], text));
}

}  // namespace Harrowmere::Behaviour::Profiler
