#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. Whatever is malformed converts to `REPLACEMENT`; nothing here throws.
namespace Engine::Utf8 {

inline constexpr char32_t REPLACEMENT = U'\uFFFD';

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

} // namespace Engine::Utf8
