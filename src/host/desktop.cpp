#include "host/desktop.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/device/log.h"

namespace host::Desktop {

void OpenLink(const std::string& url) {
    // SDL starts xdg-open with the address as its one argument, not through a shell.
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Log::Write(engine::Log::Level::Warning, "cannot open " + url + ": " + SDL_GetError());
}

}  // namespace host::Desktop
