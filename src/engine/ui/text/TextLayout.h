#pragma once

#include "engine/ui/text/Font.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// A text's glyphs, one for each code point, and its breaking into lines. Lengths are in ems.
class TextLayout {
public:
    struct Character {
        /// Has no font when there is nothing to draw: white space, joiners and the like.
        Glyph glyph;
        float advance = 0;
        bool mayBreakAfter = false;
        /// As `mayBreakAfter`, less the places inside a Japanese phrase.
        bool endsPhrase = false;
        bool mustBreakAfter = false;
        /// From the start of its line.
        float x = 0;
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
    /// After wrapping there is at least one, and an empty one follows a final line break.
    std::span<const Line> Lines() const { return _lines; }
    float Width() const;

private:
    bool WrapAfter(bool Character::*isBreak, float width);
    void AddLine(int begin, int end);

    std::vector<Character> _characters;
    std::vector<Line> _lines;
};

} // namespace Engine
