#pragma once

#include "engine/core/Math.h"

#include <CLI/App.hpp>

#include <functional>
#include <optional>

namespace Desktop {

/// Adds `--size WxH`.
void AddSizeOption(CLI::App& commandLine, std::optional<Engine::Size>& size, const std::string& help);

/// The frame of a program's `main`: parses the arguments, answers `--help` and `--version`, and otherwise calls `run`.
/// A bad option (status 2) or an exception (status 1) becomes one line on standard error.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run);

} // namespace Desktop
