#pragma once

#include <string>
#include <vector>

namespace Desktop::Process {

/// Starts the program `arguments[0]` from the search path, with no shell and none of our standard streams, and does
/// not wait for it. False when it could not be started.
bool Launch(std::vector<std::string> arguments);

} // namespace Desktop::Process
