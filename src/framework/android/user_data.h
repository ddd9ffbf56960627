#pragma once

#include <string>

#include "framework/android/android_base.h"

namespace Harrow::Android {

/// What the plug-in knows of the device and the installed game. A text that it cannot give is empty.
class UserData : public AndroidBase<UserData> {
public:
    std::string ClassName() const override { return "com.harrowmere.utility.UserData"; }

    static std::string AdvertisingId() { return Ask<std::string>("getAdvertisingId"); }
    static std::string DeviceId() { return Ask<std::string>("getDeviceId"); }
    static std::string DeviceModel() { return Ask<std::string>("getDeviceModel"); }
    static std::string MacAddress() { return Ask<std::string>("getMacAddress"); }
    static std::string PackageName() { return Ask<std::string>("getPackageName"); }
    static std::string CountryCode() { return Ask<std::string>("getCountryCode"); }
    static std::string CountryCodeSim() { return Ask<std::string>("getCountryCodeSim"); }
    static std::string VersionName() { return Ask<std::string>("getVersionName"); }
    static int VersionCode() { return Ask("getVersionCode", {}, -1); }

    static std::string CountryCodeSimOrLanguage();
    static bool IsJapanese();

    static bool IsExistApplicationFromApplicationName(const std::string& applicationName);
    static bool IsExistApplicationFromPackageName(const std::string& packageName);

private:
    /// The class's static methods work only once an object of it has been made.
    template <class Result>
    static Result Ask(const std::string& methodName, const engine::AndroidArguments& args = {},
                      Result fallback = {}) {
        return ExistJavaObject() ? CallStatic(methodName, args, fallback) : fallback;
    }
};

}  // namespace Harrow::Android
