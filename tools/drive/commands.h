#pragma once

#include <ostream>
#include <string_view>

#include "drive/driver.h"

namespace drive {

/// Runs one line of the driver's command language, and answers on `answers` with one line of JSON. An
/// `engine::Unrecoverable` is answered as an error too, and then thrown on, as it ends the game.
void Execute(Driver& driver, std::string_view line, std::ostream& answers);

}  // namespace drive
