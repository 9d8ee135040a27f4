#pragma once

namespace Engine {

/// A typeface.
class Font {
public:
    virtual ~Font() = default;

    /// Whether the font's own character table has `codePoint`.
    virtual bool HasCharacter(char32_t codePoint) const = 0;
};

} // namespace Engine
