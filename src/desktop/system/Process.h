#pragma once

#include <optional>
#include <string>
#include <vector>

/// Other programs, started from the search path with an argument list, never through a shell, and with none of our
/// standard streams.
namespace Desktop::Process {

/// Starts `arguments[0]` and does not wait for it. False when it could not be started.
bool Launch(std::vector<std::string> arguments);

/// Runs `arguments[0]` and waits for it to end. Its exit status, or none when it could not be started or did not exit
/// by itself.
std::optional<int> Run(std::vector<std::string> arguments);

} // namespace Desktop::Process
