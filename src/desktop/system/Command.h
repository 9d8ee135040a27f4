#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Desktop::Command {

/// Runs the program `arguments[0]` from the search path, with no shell and none of our standard streams, and waits
/// for it to end. Its exit status, or none when it could not be started or did not exit by itself.
std::optional<int> Run(std::vector<std::string> arguments);

} // namespace Desktop::Command
