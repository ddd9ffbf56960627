#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A failure that the game cannot go on after, such as a save file that stopped reading. It passes every
/// guard and ends the program, with its message for the player.
class Unrecoverable : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace engine

/// The engine's log: a line on standard error for each message, in every build.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Gives every later line to `listener` too. An empty function stops that.
void SetListener(std::function<void(Level, std::string_view)> listener);

/// Reports a defect of the program that the game survives: a caught exception, a missing sprite or a missing
/// receiver. Each distinct text is logged once and kept for `Faults`.
void Fault(const std::string& text);
const std::vector<std::string>& Faults();
void ClearFaults();

/// Runs a hook or a callback. An exception that leaves it becomes a fault, and the caller goes on; but for
/// `Unrecoverable`, which goes on up.
template <class Function>
void Guard(Function&& function) {
    try {
        function();
    } catch (const Unrecoverable&) {
        throw;
    } catch (const std::exception& error) {
        Fault(std::string("exception: ") + error.what());
    }
}

}  // namespace engine::Log
