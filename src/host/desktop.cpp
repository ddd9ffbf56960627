#include "host/desktop.h"

#include <SDL_error.h>
#include <SDL_messagebox.h>
#include <SDL_misc.h>
#include <fmt/ranges.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/device/log.h"

namespace host::Desktop {
namespace {

/// A character of Chinese, Japanese or Korean is drawn about twice as wide as a Latin one.
std::ptrdiff_t Columns(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115f}, {0x2e80, 0x303e}, {0x3041, 0x33ff}, {0x3400, 0x4dbf},
        {0x4e00, 0x9fff}, {0xa000, 0xa4cf}, {0xac00, 0xd7a3}, {0xf900, 0xfaff},
        {0xfe30, 0xfe4f}, {0xff00, 0xff60}, {0xffe0, 0xffe6}, {0x20000, 0x3fffd}};
    const auto holds = [character](const auto& wide) {
        return wide.first <= character && character <= wide.second;
    };
    return std::ranges::any_of(kWide, holds) ? 2 : 1;
}

std::ptrdiff_t Columns(std::string_view word) {
    std::ptrdiff_t columns = 0;
    for (auto next = word.begin(); next != word.end();)
        columns += Columns(utf8::unchecked::next(next));
    return columns;
}

/// The game's id while its failure box is shown, and 0 otherwise.
std::atomic<pid_t> failing = 0;

/// Runs in each process that the game forks. SDL shows the failure box in a process of its own, which a
/// signal that ends the game would leave on the screen, holding the game's standard output and error, so that
/// `plinkett | tee log` would never end. It ends with the game, by whatever the game ends.
void EndWithTheFailingGame() {
    const pid_t game = failing.load();
    if (game == 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended already, before this could ask to follow it.
    if (getppid() != game)
        _exit(EXIT_FAILURE);
}

}  // namespace

std::string BreakLines(std::string_view message) {
    // SDL's box is as wide as its longest line, and starts a line only at a line end.
    constexpr std::ptrdiff_t kWidth = 72;
    // Then it stays on a screen 768 pixels high, where a line takes 20 at most.
    constexpr std::size_t kMostLines = 31;
    // A character's bytes stay together, and a broken character is shown as the replacement character.
    std::string text;
    utf8::replace_invalid(message.begin(), message.end(), std::back_inserter(text));

    std::vector<std::string> lines(1);
    std::ptrdiff_t used = 0;  // columns of the last line
    const auto add = [&](std::string_view piece) {
        const std::ptrdiff_t columns = Columns(piece);
        if (used > 0 && used + columns > kWidth) {
            lines.emplace_back();
            used = 0;
        }
        lines.back() += piece;
        used += columns;
    };
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view word = rest.substr(0, rest.find_first_of(" \n"));
        rest.remove_prefix(word.size());
        if (Columns(word) > kWidth) {
            // A word longer than a line, like a folder's name, is cut where the line ends; an escape's
            // backslash stays with the letter after it.
            for (auto next = word.begin(); next != word.end();) {
                const auto start = next;
                if (utf8::unchecked::next(next) == U'\\' && next != word.end())
                    utf8::unchecked::next(next);
                add({start, next});
            }
        } else if (!word.empty()) {
            add(word);
        }
        if (rest.empty())
            break;
        // The space is kept at the end of its line, so that the box has every character of the message, but
        // one that the line has no room for starts the next, so that a run of spaces is broken as a word is.
        if (rest.front() == '\n') {
            lines.emplace_back();
            used = 0;
        } else {
            add(" ");
        }
        rest.remove_prefix(1);
    }

    // Standard error has the whole message.
    if (lines.size() > kMostLines) {
        const auto kept = static_cast<std::ptrdiff_t>(kMostLines / 2);
        lines.erase(lines.begin() + kept, lines.end() - kept);
        lines.insert(lines.begin() + kept, "...");
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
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
    static std::once_flag followed;
    std::call_once(followed, [] { pthread_atfork(nullptr, nullptr, EndWithTheFailingGame); });
    failing = getpid();
    // SDL needs no set-up for the box, and without a display it only answers an error.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Plinkett", BreakLines(message).c_str(), nullptr);
    failing = 0;
}

}  // namespace host::Desktop
