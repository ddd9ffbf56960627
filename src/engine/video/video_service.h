#pragma once

#include <functional>
#include <string>

namespace engine {

enum class VideoEvent { Loaded, FailedToLoad, Opening, Closed, LeavingApplication, Rewarded };

/// The device's source of rewarded videos, which the host supplies. It may report now or later.
class VideoService {
public:
    using Report = std::function<void(VideoEvent)>;

    virtual ~VideoService() = default;

    /// Reports `Loaded` or `FailedToLoad`.
    virtual void Load(const std::string& adUnitId, Report report) = 0;

    /// Plays what was loaded. It reports `Opening` first and `Closed` last, and `Rewarded` between them only
    /// if the player watches to the end.
    virtual void Show(Report report) = 0;
};

}  // namespace engine
