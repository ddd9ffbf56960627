#pragma once

#include <string>

/// What the game asks of the player's desktop.
namespace host::Desktop {

/// Hands a web address to the player's browser.
void OpenLink(const std::string& url);

}  // namespace host::Desktop
