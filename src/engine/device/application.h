#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/service.h"
#include "engine/scene/geometry.h"

namespace engine {

/// The screen that the game is laid out for.
inline constexpr Vec2 kDesignScreen{480, 854};

/// What the host says about the machine, and what it does for the game.
struct Platform {
    Vec2 screenSize = kDesignScreen;  ///< In logical units, with the origin at its centre and y up.
    std::function<void(const std::string& url)> openLink;
    bool android = true;  ///< The game is made for a phone, and the host passes for one.
    bool apple = false;
    bool online = true;
    std::string deviceModel = "Desktop";
    std::string systemLanguage = "English";  ///< The language's English name.
    std::string packageIdentifier = "com.harrowmere.plinkett";
};

/// The running program as the game sees it.
class Application : public Service<Application> {
public:
    explicit Application(Platform platform) : platform(std::move(platform)) {}

    static std::string_view Version();
    static bool IsDevelopmentBuild();

    static bool IsAndroid() { return Current().platform.android; }
    static bool IsApple() { return Current().platform.apple; }
    static const std::string& DeviceModel() { return Current().platform.deviceModel; }
    static const std::string& SystemLanguage() { return Current().platform.systemLanguage; }
    static const std::string& PackageIdentifier() { return Current().platform.packageIdentifier; }

    /// Whether there is a network to try. It says nothing of any one server.
    static bool IsOnline() { return Current().platform.online; }
    static void SetOnline(bool online) { Current().platform.online = online; }

    /// Whether a scene is being edited instead of played. The game never sets it.
    static bool IsEditing() { return Current().editing; }
    static void SetEditing(bool value) { Current().editing = value; }

    /// Stops in the debugger, if one is attached.
    static void Break();

    static Vec2 ScreenSize() { return Current().platform.screenSize; }
    static void SetScreenSize(Vec2 size) { Current().platform.screenSize = size; }

    /// The most frames that the host draws in a second. The steps keep their own pace.
    static int TargetFrameRate() { return Current().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Current().targetFrameRate = rate; }

    /// Opens an http or https address in the player's browser. Anything else opens nothing.
    static void OpenLink(std::string_view url);

    /// Runs `callback` at the start of the next step. This is how the platform answers the game.
    static void Post(std::function<void()> callback) { Current().posted.push_back(std::move(callback)); }

    /// Ends the application after this step.
    static void Quit() { Current().quitRequested = true; }

    bool IsQuitRequested() const { return quitRequested; }
    void RunPosted();

private:
    Platform platform;
    std::vector<std::function<void()>> posted;
    int targetFrameRate = 60;
    bool editing = false;
    bool quitRequested = false;
};

}  // namespace engine
