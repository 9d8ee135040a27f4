#pragma once

#include "engine/services/Application.h"

#include <filesystem>
#include <optional>
#include <string>

/// What the user's session says about where things are and how they should be.
namespace Desktop::Environment {

/// None when the variable is unset or empty.
std::optional<std::string> Variable(const char* name);

/// The locale that messages should be in, such as "ja_JP.UTF-8".
std::string Locale();

/// Throws when the user has no home.
std::filesystem::path DefaultDataFolder();
std::filesystem::path PicturesFolder();
/// Beside the running program in the build, and where the install put them relative to it elsewhere.
std::filesystem::path ResourceFolder();

/// The build's settings, with the addresses that variables of the same name override.
Engine::AppSettings Settings();

} // namespace Desktop::Environment
