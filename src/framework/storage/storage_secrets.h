#pragma once

#include <string>

/// The secrets of the settings' [storage] table. None has a default: asking for one that is not set throws
/// a `std::runtime_error` that names the setting.
namespace StorageSecrets {

std::string KeyText();
std::string PassPhrase();
std::string Salt();

}  // namespace StorageSecrets
