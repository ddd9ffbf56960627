#pragma once

#include <string>

#include "framework/android/user_data.h"

/// The device's data, for code that need not know that it comes from the plug-in.
class Utility : public Harrow::Singleton<Utility> {
    using UserData = Harrow::Android::UserData;

public:
    static constexpr char DeviceIdKey[] = "Utility.DeviceIdKey";

    static bool Japanese() { return UserData::IsJapanese(); }
    static std::string AdvertisingId() { return UserData::AdvertisingId(); }
    static std::string CountryCode() { return UserData::CountryCode(); }
    static std::string CountryCodeSim() { return UserData::CountryCodeSim(); }
    static std::string CountryCodeSimOrLanguage() { return UserData::CountryCodeSimOrLanguage(); }
    static std::string DeviceModel() { return UserData::DeviceModel(); }
    static int VersionCode() { return UserData::VersionCode(); }
    static std::string VersionName() { return UserData::VersionName(); }

    /// The device's own id, or else its MAC address, or else the id that was stored.
    static std::string DeviceId();
    static void DeviceId(std::string value);
};
