#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/device/service.h"
#include "engine/video/video_service.h"

namespace engine {

/// The one rewarded video that the game can hold ready. Its events arrive at the start of a later step.
class RewardedVideo : public Service<RewardedVideo> {
public:
    /// The service must outlive the engine. Without one, every load fails.
    static void SetService(VideoService& service) { Current().service = &service; }

    /// An event has one handler, so subscribing again never doubles it.
    static void Subscribe(VideoEvent event, std::function<void()> handler);

    static void Load(const std::string& adUnitId);
    static bool IsLoaded() { return Current().loaded; }

    /// Plays the loaded video, which uses it up. Nothing happens without one.
    static void Show();

private:
    static void Report(VideoEvent event);
    void Deliver(VideoEvent event);

    VideoService* service = nullptr;
    std::map<VideoEvent, std::function<void()>> handlers;
    bool loaded = false;
};

}  // namespace engine
