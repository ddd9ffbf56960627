#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace drive {

/// Runs one line of the driver's command language, and answers with one line of JSON.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace drive
