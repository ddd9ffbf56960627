/*
 * Answers questions about the device by combining or passing on what the plug-in reports.
 */
#include "framework/android/user_data.h"

#include <strings.h>

namespace Harrow::Android {

std::string UserData::CountryCodeSimOrLanguage() {
    const std::string sim = CountryCodeSim();
    return sim.empty() ? CountryCode() : sim;
}

bool UserData::IsJapanese() {
    // Case does not matter, and an empty code, as after a failed call, counts as not Japanese.
    return strcasecmp(CountryCode().c_str(), "jp") == 0;
}

bool UserData::IsExistApplicationFromApplicationName(const std::string& applicationName) {
    // False can also mean that the plug-in could not be asked.
    return Ask<bool>("isExistApplicationFromApplicationName", {applicationName});
}

bool UserData::IsExistApplicationFromPackageName(const std::string& packageName) {
    return Ask<bool>("isExistApplicationFromPackageName", {packageName});
}

}  // namespace Harrow::Android
