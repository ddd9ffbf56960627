// Preloaded into the game by scripts/check-window: it writes the kind, title and message of each simple
// message box to the file that PLINKETT_BOX_NOTES names, and then lets SDL show the box as it would.
#include <SDL_messagebox.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" int SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message,
                                        SDL_Window* window) {
    if (const char* notes = std::getenv("PLINKETT_BOX_NOTES")) {
        if (std::FILE* file = std::fopen(notes, "a")) {
            const char* kind = (flags & SDL_MESSAGEBOX_ERROR) ? "error" : "other";
            std::fprintf(file, "%s\n%s\n%s\n", kind, title, message);
            std::fclose(file);
        }
    }
    using Show = int (*)(Uint32, const char*, const char*, SDL_Window*);
    const auto show = reinterpret_cast<Show>(dlsym(RTLD_NEXT, "SDL_ShowSimpleMessageBox"));
    return show ? show(flags, title, message, window) : -1;
}
