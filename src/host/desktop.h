#pragma once

#include <string>
#include <string_view>

/// What the game asks of the player's desktop.
namespace host::Desktop {

/// Hands a web address to the player's browser.
void OpenLink(const std::string& url);

/// Hands a notification to the desktop's notification service.
void Notify(const std::string& title, const std::string& text);

/// The message as the failure's box shows it: in lines of 72 columns at most, where a character of Chinese,
/// Japanese or Korean takes two, broken after a space, before a space that the line has no room for, and
/// inside a word only where the word is longer than a line. It only adds line ends, but to a message too long
/// for the screen, whose middle lines it leaves out.
std::string BreakLines(std::string_view message);

/// Shows why the game stops in the desktop's message box, until the player closes it. Where no box can be
/// shown, it returns at once. A signal that ends the game meanwhile ends the box too.
void ShowFailure(const std::string& message);

}  // namespace host::Desktop
