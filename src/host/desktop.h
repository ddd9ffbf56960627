#pragma once

#include <string>

/// What the game asks of the player's desktop.
namespace host::Desktop {

/// Hands a web address to the player's browser.
void OpenLink(const std::string& url);

/// Hands a notification to the desktop's notification service.
void Notify(const std::string& title, const std::string& text);

}  // namespace host::Desktop
