#pragma once

#include "engine/video/video_service.h"

namespace host {

/// Stands in for the phone's rewarded videos: a labelled placeholder that plays in a box for five seconds.
/// Closing it sooner earns nothing.
class StandInVideo : public engine::VideoService {
public:
    void Load(const std::string&, Report report) override { report(engine::VideoEvent::Loaded); }
    void Show(Report report) override;
};

}  // namespace host
