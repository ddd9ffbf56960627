#include "host/options.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/device/application.h"

namespace host {
namespace {

constexpr int kUsageStatus = 2;

/// Whether a character is a control of Latin-1, or one that turns the order of the text around it.
bool IsHiddenControl(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kControls[] = {
        {0x80, 0x9f}, {0x61c, 0x61c}, {0x200e, 0x200f}, {0x202a, 0x202e}, {0x2066, 0x2069}};
    const auto holds = [character](const auto& controls) {
        return controls.first <= character && character <= controls.second;
    };
    return std::ranges::any_of(kControls, holds);
}

/// Writes control characters, and bytes that are no UTF-8, as escapes, so that a folder's name with a newline
/// in it keeps to one line and is not read as another folder's, and one with a control of the text's
/// direction does not show its letters in another order. A backslash is written twice, so that no name is
/// written as another's escape.
std::string Escape(std::string_view message) {
    std::string escaped;
    const auto hex = [&escaped](char byte) {
        escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    };
    for (auto at = message.begin(); at != message.end();) {
        for (const auto invalid = utf8::find_invalid(at, message.end()); at != invalid;) {
            const auto start = at;
            const char32_t character = utf8::unchecked::next(at);
            if (character == '\\')
                escaped += "\\\\";
            else if (character == '\n')
                escaped += "\\n";
            else if (character == '\t')
                escaped += "\\t";
            else if (character < ' ' || character == 0x7f)
                hex(*start);
            else if (IsHiddenControl(character))
                escaped += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(character));
            else
                escaped.append(start, at);
        }
        if (at != message.end())
            hex(*at++);
    }
    return escaped;
}

/// Writes the message as one line on standard error, and gives that line without the name.
std::string Complain(const std::string& program, std::string_view message) {
    std::string line = Escape(message);
    fmt::print(stderr, "{}: {}\n", program, line);
    return line;
}

// An unset shell variable must not send the game to the player's real folder without a word.
std::string RefuseEmpty(const std::string& value) {
    return value.empty() ? "the value is empty" : "";
}

}  // namespace

void AddOptions(CLI::App& app, Options& options) {
    const auto add = [&app](const char* name, const char* valueName, auto& field, const char* help) {
        app.add_option_function<std::string>(
               name, [&field](const std::string& value) { field = value; }, help)
            ->type_name(valueName)
            ->check(RefuseEmpty);
    };
    add("--data-dir", "DIR", options.dataDir, "Keep the saved game here, not in $XDG_DATA_HOME/plinkett");
    add("--config", "FILE", options.configFile, "Read this, not $XDG_CONFIG_HOME/plinkett/settings.toml");
    add("--scene", "NAME", options.scene, "Start in this scene");
}

int RunProgram(const std::string& name, const std::string& description, int argc, const char* const* argv,
               const std::function<void(CLI::App&)>& declareOptions, const std::function<int()>& body,
               const std::function<void(const std::string&)>& showFailure) {
    // A write past the limit on a file's size then fails, and is told as any other, where the signal would
    // end the program halfway without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app(description, name);
    try {
        app.set_version_flag("--version", name + " " + std::string(engine::Application::Version()));
        declareOptions(app);
        app.parse(argc, argv);
        return body();
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        Complain(name, fmt::format("{} (see --help)", error.what()));
        return kUsageStatus;
    } catch (const std::exception& error) {
        const std::string message = Complain(name, error.what());
        if (showFailure)
            showFailure(message);
        return EXIT_FAILURE;
    }
}

}  // namespace host
