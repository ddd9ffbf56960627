#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "engine/widgets/label.h"

namespace Harrowmere::Behaviour::Profiler {

/// Gives one part of the overlay's text.
using DrawScreen = std::string (*)();

enum class LogKind { Error, Assert, Warning, Log, Exception };

/// The debug overlay: memory use, frame rate and the latest lines of the log, in the label at "Debug/Text".
/// It outlives its scene, and all copies share one log and one measurement.
class DrawView : public engine::Component {
public:
    static constexpr float INTERVAL = 0.5f;  ///< Seconds to a measurement of the frame rate.
    static constexpr size_t MAX_LOG_QUEUE = 30;

    bool isScreen = false;  ///< Whether it collects the log and draws.

    void Draw();

    static std::string Memory();
    /// Each call counts as a frame.
    static std::string FramesPerSecond();
    static std::string Log();

    /// Keeps the message for `Log`, unless it is a warning.
    static void DebugLogHandler(std::string_view text, std::string_view stackTrace, LogKind kind);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    static constexpr std::array<DrawScreen, 3> debugDelegate{Memory, FramesPerSecond, Log};

    static inline double oldTime = 0;  ///< When the measurement under way began.
    static inline int frame = 0;
    static inline float frameRate = 0;
    static inline std::deque<std::string> logQueue;

    engine::Ref<engine::Label> guiText;
};

}  // namespace Harrowmere::Behaviour::Profiler
