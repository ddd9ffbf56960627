/*
 * Passes requests to the host's video service and posts each event it reports to the application,
 * which later hands it to that event's handler.
 */
#include "engine/video/rewarded_video.h"

#include <utility>

#include "engine/device/application.h"

namespace engine {

void RewardedVideo::Subscribe(VideoEvent event, std::function<void()> handler) {
    Current().handlers[event] = std::move(handler);
}

void RewardedVideo::Load(const std::string& adUnitId) {
    if (VideoService* service = Current().service)
        service->Load(adUnitId, Report);
    else
        Report(VideoEvent::FailedToLoad);
}

void RewardedVideo::Show() {
    // Cleared before playing, so a second call does nothing until another `Loaded` is delivered.
    if (std::exchange(Current().loaded, false))
        Current().service->Show(Report);
}

void RewardedVideo::Report(VideoEvent event) {
    Application::Post([event] { Current().Deliver(event); });
}

void RewardedVideo::Deliver(VideoEvent event) {
    if (event == VideoEvent::Loaded)
        loaded = true;
    // A copy, since the handler may subscribe anew and replace itself while it runs.
    if (const std::function<void()> handler = handlers[event])
        handler();
}

}  // namespace engine
