#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace host {

/// The game's command line. A field is empty when its option was not given.
struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path configFile;
    std::string scene;
};

/// Declares the game's options on `app`; parsing then fills `options`.
void AddOptions(CLI::App& app, Options& options);

/// The whole of a `main`: parses the options that `declareOptions` adds, answers `--help` and `--version`,
/// and otherwise gives the exit status of `body`. A bad option (status 2) or an exception (status 1) becomes
/// one line on standard error, with control characters, those that turn the text's direction, and bytes that
/// are no UTF-8 written as escapes like `\n`, `\u202e` and `\xe9`, and a backslash as `\\`. An exception's
/// line, without the name, is then handed to `showFailure`, once `body` has unwound. A write past the limit
/// on a file's size fails, and ends nothing by itself.
int RunProgram(const std::string& name, const std::string& description, int argc, const char* const* argv,
               const std::function<void(CLI::App&)>& declareOptions, const std::function<int()>& body,
               const std::function<void(const std::string&)>& showFailure = {});

}  // namespace host
