#pragma once

#include "engine/ui/text/Font.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// A text's characters, one for each code point, their glyphs, and its breaking into lines. Lengths are in ems.
class TextLayout {
public:
    struct PlacedGlyph {
        Glyph glyph;
        /// From its character's place on the baseline, y up.
        Vec2 offset{0};
    };

    struct Character {
        /// Where its glyphs start in the layout's, and how many it has. A character that joins the one before it, as
        /// a mark, a second regional indicator or a part of a joined emoji does, has none: that one's stand for it.
        /// Nor have white space, joiners and the like, with nothing to draw.
        int firstGlyph = 0;
        int glyphCount = 0;
        /// With its kerning toward the next.
        float advance = 0;
        bool mayBreakAfter = false;
        /// As `mayBreakAfter`, less the places inside a Japanese phrase.
        bool endsPhrase = false;
        bool mustBreakAfter = false;
        /// From the start of its line.
        float x = 0;

        bool IsVisible() const { return glyphCount > 0; }
    };

    struct Line {
        int begin = 0;
        int end = 0;
        /// Without the white space at its end.
        float width = 0;
    };

    void SetText(std::u32string_view text, const Font& font);

    /// Breaks the lines where Unicode allows it, which keeps Japanese punctuation and small kana off the start of a
    /// line. A word wider than `width` is split where it has to be, and the result is then false.
    bool Wrap(float width) { return WrapAfter(&Character::mayBreakAfter, width); }
    /// As `Wrap`, but a text of a few lines gets them as even as they can be, so that the last is not left with a word
    /// or two. Japanese is then broken between phrases, when that takes at most one more line.
    bool WrapEvenly(float width);

    std::span<const Character> Characters() const { return _characters; }
    std::span<const PlacedGlyph> GlyphsOf(const Character& character) const {
        return std::span(_glyphs).subspan(character.firstGlyph, character.glyphCount);
    }
    /// After wrapping there is at least one, and an empty one follows a final line break.
    std::span<const Line> Lines() const { return _lines; }
    float Width() const;

private:
    bool WrapAfter(bool Character::*isBreak, float width);
    void AddLine(int begin, int end);
    /// Gives each of `font`'s glyphs to the character of `text` that it stands for. Glyphs that the font lacks are left
    /// out, unless a character has no other: a letter is better drawn without the marks that no font has with it.
    void Place(const Font& font, std::span<const ShapedGlyph> glyphs, std::u32string_view text);

    std::vector<Character> _characters;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
};

} // namespace Engine
