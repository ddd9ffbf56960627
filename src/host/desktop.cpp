#include "host/desktop.h"

#include <SDL_error.h>
#include <SDL_messagebox.h>
#include <SDL_misc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/device/log.h"

namespace host::Desktop {

std::string BreakLines(std::string_view message) {
    // SDL's box breaks its text only where a line ends.
    std::string text(message);
    constexpr std::size_t kWidth = 72;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != ' ')
            continue;
        if (at - lineStart > kWidth && lastSpace != std::string::npos) {
            text[lastSpace] = '\n';
            lineStart = lastSpace + 1;
        }
        lastSpace = at;
    }
    return text;
}

void OpenLink(const std::string& url) {
    // SDL starts xdg-open with the address as its one argument, not through a shell.
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Log::Write(engine::Log::Level::Warning, "cannot open " + url + ": " + SDL_GetError());
}

void Notify(const std::string& title, const std::string& text) {
    // No shell reads these, and after the "--" neither text can pass for an option.
    const char* command[] = {
        "notify-send", "--app-name=Plinkett", "--icon=plinkett", "--", title.c_str(), text.c_str(), nullptr};
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, command[0], nullptr, nullptr, const_cast<char**>(command), environ)) {
        engine::Log::Write(engine::Log::Level::Warning,
                           std::string("cannot run notify-send: ") + std::strerror(error));
        return;
    }
    // A service that is slow to answer must not hold up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void ShowFailure(const std::string& message) {
    // SDL needs no set-up for the box, and without a display it only answers an error.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Plinkett", BreakLines(message).c_str(), nullptr);
}

}  // namespace host::Desktop
