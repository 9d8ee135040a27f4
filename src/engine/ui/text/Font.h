#pragma once

#include "engine/core/Math.h"
#include "engine/io/Bytes.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

struct Glyph {
    const Font* font = nullptr;
    std::uint32_t index = 0;
};

/// One glyph of a shaped run of characters. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t index = 0;
    /// The number that the caller gave the character the glyph stands for, or the least of those it stands for.
    std::uint32_t cluster = 0;
    float advance = 0;
    /// From the pen's place on the baseline, y up.
    Vec2 offset{0};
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

    /// The font, searched as `FindGlyph` searches, that has every one of `characters`; null when none has them all.
    const Font* FontHavingAll(std::u32string_view characters) const;

    /// Shapes `characters` with this font alone, left to right: kerning, marks placed on their letters and emoji
    /// joined into one, but letters are not joined into ligatures. `clusters` gives each character a number, rising
    /// along the text, and the glyphs come in the order of their numbers; the marks of a letter take its number. A
    /// character that the font lacks becomes glyph 0, and joiners and variation selectors become nothing.
    std::vector<ShapedGlyph> Shape(std::u32string_view characters, std::span<const std::uint32_t> clusters) const;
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
