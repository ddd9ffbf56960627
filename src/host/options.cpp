#include "host/options.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "engine/device/application.h"

namespace host {
namespace {

constexpr int kUsageStatus = 2;

/// Writes control characters, and bytes that are no UTF-8, as escapes, so that a folder's name with a newline
/// in it keeps to one line and is not read as another folder's.
std::string Escape(std::string_view message) {
    std::string escaped;
    const auto hex = [&escaped](char byte) {
        escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    };
    for (auto at = message.begin(); at != message.end();) {
        for (const auto invalid = utf8::find_invalid(at, message.end()); at != invalid; ++at) {
            if (*at == '\n')
                escaped += "\\n";
            else if (*at == '\t')
                escaped += "\\t";
            else if (static_cast<unsigned char>(*at) < ' ' || *at == '\x7f')
                hex(*at);
            else
                escaped += *at;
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
