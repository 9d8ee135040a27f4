#pragma once

#include <string_view>

/// Each of `CHARACTERS` is written as a backslash and the letter at the same place in `LETTERS`.
namespace Engine::JsonEscapes {

inline constexpr std::string_view CHARACTERS = "\"\\\b\f\n\r\t";
inline constexpr std::string_view LETTERS = "\"\\bfnrt";

} // namespace Engine::JsonEscapes
