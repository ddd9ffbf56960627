#pragma once

#include <string>
#include <string_view>

/// What the game asks of the player's desktop.
namespace host::Desktop {

/// Hands a web address to the player's browser.
void OpenLink(const std::string& url);

/// Hands a notification to the desktop's notification service.
void Notify(const std::string& title, const std::string& text);

/// The message as the failure's box shows it, with line ends for some spaces.
std::string BreakLines(std::string_view message);

/// Shows why the game stops in the desktop's message box, until the player closes it. Where no box can be
/// shown, it returns at once.
void ShowFailure(const std::string& message);

}  // namespace host::Desktop
