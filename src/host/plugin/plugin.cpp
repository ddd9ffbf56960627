/*
 * Registers the plug-in's classes with the Android bridge under the names by which the game looks
 * them up. Simple questions about the device and the application are answered here from
 * `Application`, `Prefs` or fixed values, while dialogs, notifications and ads come from their own
 * sources. `Install` ties them together and has to run before the game first asks for a class.
 */
#include "host/plugin/plugin.h"

#include <cstdio>

#include "engine/device/application.h"
#include "engine/device/guid.h"
#include "engine/storage/prefs.h"
#include "host/plugin/dialogs.h"
#include "host/plugin/placeholder_ad.h"

namespace host {
namespace {

using engine::AndroidBridge;
using engine::Application;

/// Made up on first use and then kept, so that it says nothing about the machine.
std::string RandomId(std::string_view key) {
    // Each key has an id of its own, so the advertising id and the device id differ. Removing the
    // key makes the next call create a new one.
    if (!engine::Prefs::Has(key))
        engine::Prefs::SetString(key, engine::NewGuid());
    return engine::Prefs::GetString(key);
}

/// Version 1.2.3 is 10203.
int VersionCode() {
    int major = 0, minor = 0, patch = 0;
    // `sscanf` leaves the numbers that it doesn't reach at zero, so "1.2" gives 10200. It needs
    // terminated text, which the `std::string` provides.
    std::sscanf(std::string(Application::Version()).c_str(), "%d.%d.%d", &major, &minor, &patch);
    // Minor and patch have two decimal digits each and must stay below 100: 1.100.0 would give
    // 20000, the same as 2.0.0.
    return (major * 100 + minor) * 100 + patch;
}

engine::AndroidClass UserDataClass(const std::string& country) {
    engine::AndroidObject data;
    data.Define("getAdvertisingId", [] { return RandomId("Plugin.AdvertisingId"); });
    data.Define("getDeviceId", [] { return RandomId("Plugin.DeviceId"); });
    data.Define("getDeviceModel", [] { return Application::DeviceModel(); });
    data.Define("getMacAddress", [] { return std::string(); });
    data.Define("getPackageName", [] { return Application::PackageIdentifier(); });
    // The country is captured by value, since the method is called long after the reference has
    // gone.
    data.Define("getCountryCode", [country] { return country; });
    data.Define("getCountryCodeSim", [] { return std::string(); });
    data.Define("getVersionName", [] { return std::string(Application::Version()); });
    data.Define("getVersionCode", VersionCode);

    // The game is the only application on this phone.
    data.Define("isExistApplicationFromApplicationName",
                [](const std::string& name) { return name == "Plinkett"; });
    data.Define("isExistApplicationFromPackageName",
                [](const std::string& name) { return name == Application::PackageIdentifier(); });
    return {.statics = data};
}

engine::AndroidClass UrlSchemeClass() {
    engine::AndroidClass links;
    links.statics.Define("open",
                         [](const std::string& url, const std::string& name, const std::string& method) {
                             Application::OpenLink(url);
                             // The message goes out right after the request to open the link, and
                             // doesn't tell whether that worked.
                             AndroidBridge::SendMessage(name, method);
                         });
    return links;
}

}  // namespace

void Plugin::Install(const std::string& country) {
    AndroidBridge::Register("com.harrowmere.utility.UserData", UserDataClass(country));
    AndroidBridge::Register("com.harrowmere.utility.Dialog", DialogClass());
    AndroidBridge::Register("com.harrowmere.utility.ProgressDialog", ProgressDialogClass());
    AndroidBridge::Register("com.harrowmere.utility.UrlScheme", UrlSchemeClass());
    AndroidBridge::Register("com.harrowmere.utility.MenuActivity", MenuClass());
    // The class keeps a pointer to this member, so the `Plugin` must stay where it is in memory
    // while the bridge can call it.
    AndroidBridge::Register("com.harrowmere.notification.Notification", notifications.Class());
    PlaceholderAd::RegisterClasses();
}

}  // namespace host
