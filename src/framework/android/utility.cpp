#include "framework/android/utility.h"

#include "engine/storage/prefs.h"

std::string Utility::DeviceId() {
    if (std::string id = UserData::DeviceId(); !id.empty())
        return id;
    if (std::string address = UserData::MacAddress(); !address.empty())
        return address;
    return engine::Prefs::GetString(DeviceIdKey);
}

void Utility::DeviceId(std::string value) {
    engine::Prefs::SetString(DeviceIdKey, std::move(value));
    engine::Prefs::Save();
}
