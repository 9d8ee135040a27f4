#pragma once

#include "engine/core/Math.h"
#include "engine/io/Bytes.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

class Font;

struct Glyph {
    const Font* font = nullptr;
    std::uint32_t index = 0;
};

/// One byte a pixel, rows from the top.
struct GlyphPicture {
    Size size;
    /// From the pen's place on the baseline to the upper-left corner, y up.
    int left = 0;
    int top = 0;
    Bytes pixels;
};

/// A typeface, with the fonts to fall back on for the characters it lacks. Lengths are in ems.
class Font {
public:
    static constexpr std::string_view FILE_EXTENSION = ".font";

    /// Maps the file rather than reading it, so that the parts of it that are never read take no memory. Throws
    /// `FileError` when it cannot be mapped, and as the constructor does.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file);

    /// From the content of a TrueType or OpenType file. Throws when it is neither.
    explicit Font(Bytes file);
    ~Font();

    /// No other font of the process has it, or will.
    std::uint32_t Id() const { return _id; }

    /// Whether the font's own character table has `codePoint`.
    bool HasCharacter(char32_t codePoint) const;

    const std::vector<std::shared_ptr<Font>>& Fallbacks() const { return _fallbacks; }
    void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks);
    /// Changes with the fallbacks, and with theirs, and glyphs found before are then no longer good.
    int Revision() const;

    /// From this font or else the first fallback that has the character, a fallback's own fallbacks searched before
    /// the next one; a replacement mark when none has.
    Glyph FindGlyph(char32_t codePoint) const;

    float Advance(std::uint32_t glyphIndex) const;
    /// What to add to the advance between two of this font's glyphs.
    float Kerning(std::uint32_t leftIndex, std::uint32_t rightIndex) const;
    /// How much of each pixel the glyph covers.
    GlyphPicture Render(std::uint32_t glyphIndex, int pixelsPerEm) const;

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);

    Glyph FindExactly(char32_t codePoint) const;
    /// Null when neither this font nor any fallback has the character.
    const Font* FontHaving(char32_t codePoint) const;

    std::unique_ptr<Face> _face;
    std::vector<std::shared_ptr<Font>> _fallbacks;
    std::uint32_t _id;
    int _revision = 0;
};

} // namespace Engine
