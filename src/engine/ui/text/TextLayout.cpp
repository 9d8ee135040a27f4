#include "engine/ui/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == U'\u00A0' || c == U'\u3000';
}

bool IsLineEnd(char32_t c) {
    return c == '\n' || c == U'\u2028' || c == U'\u2029';
}

/// Joiners, direction marks, variation selectors and the like.
bool TakesNoRoom(char32_t c) {
    return IsLineEnd(c) || c == '\r' || c == U'\u00AD' || (c >= U'\u200B' && c <= U'\u200F') || c == U'\u2060' ||
           (c >= U'\uFE00' && c <= U'\uFE0F') || c == U'\uFEFF';
}

bool IsHiragana(char32_t c) {
    return c >= U'ぁ' && c <= U'ゟ';
}

bool IsKanaOrKanji(char32_t c) {
    return (c >= U'ぁ' && c <= U'ヿ') || (c >= U'一' && c <= U'\u9FFF');
}

/// A phrase is taken to be a stem, in any script, and the hiragana after it: its particles and endings.
bool IsWithinPhrase(char32_t before, char32_t after) {
    if (IsHiragana(before))
        return before != U'を' && (IsHiragana(after) || before == U'お' || before == U'ご');
    return IsKanaOrKanji(after) && (IsKanaOrKanji(before) || (before > ' ' && before <= '~'));
}

std::string FindBreaks(std::u32string_view text) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    const std::vector<utf32_t> codePoints(text.begin(), text.end());
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    if (!text.empty())
        set_linebreaks_utf32(codePoints.data(), codePoints.size(), nullptr, breaks.data());

    // The library follows the lenient rule, under which these may start a line.
    constexpr std::u32string_view SMALL_KANA_AND_LONG_VOWEL = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
    for (std::size_t i = 1; i < text.size(); ++i)
        if (SMALL_KANA_AND_LONG_VOWEL.find(text[i]) != text.npos && breaks[i - 1] == LINEBREAK_ALLOWBREAK)
            breaks[i - 1] = LINEBREAK_NOBREAK;
    return breaks;
}

} // namespace

void TextLayout::SetText(std::u32string_view text, const Font& font) {
    const std::string breaks = FindBreaks(text);
    _characters.clear();
    _lines.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        Character character{.mayBreakAfter = breaks[i] != LINEBREAK_NOBREAK, .mustBreakAfter = IsLineEnd(text[i])};
        character.endsPhrase =
            character.mayBreakAfter && (i + 1 == text.size() || !IsWithinPhrase(text[i], text[i + 1]));
        if (!TakesNoRoom(text[i])) {
            const Glyph glyph = font.FindGlyph(IsSpace(text[i]) && text[i] != U'\u3000' ? ' ' : text[i]);
            character.advance = glyph.font->Advance(glyph.index);
            if (!IsSpace(text[i]))
                character.glyph = glyph;
        }
        if (Character* before = i > 0 ? &_characters.back() : nullptr)
            if (character.glyph.font && character.glyph.font == before->glyph.font)
                before->advance += character.glyph.font->Kerning(before->glyph.index, character.glyph.index);
        _characters.push_back(character);
    }
}

bool TextLayout::WrapAfter(bool Character::*isBreak, float width) {
    _lines.clear();
    bool keptWordsWhole = true;
    const int count = static_cast<int>(_characters.size());
    int begin = 0;
    int lastBreak = 0;
    float used = 0;

    for (int next = 0; next < count;) {
        const Character& character = _characters[next];
        const bool overflows = character.glyph.font && next > begin && used + character.advance > width;
        if (overflows) {
            keptWordsWhole &= lastBreak > begin;
            next = lastBreak > begin ? lastBreak : next;
        } else {
            used += character.advance;
            ++next;
            lastBreak = character.*isBreak ? next : lastBreak;
        }
        if (overflows || character.mustBreakAfter) {
            AddLine(begin, next);
            begin = lastBreak = next;
            used = 0;
        }
    }
    AddLine(begin, count);
    return keptWordsWhole;
}

bool TextLayout::WrapEvenly(float width) {
    constexpr std::size_t FEW_LINES = 4;
    if (const bool keptWordsWhole = Wrap(width); !keptWordsWhole || _lines.size() == 1 || _lines.size() > FEW_LINES)
        return keptWordsWhole;

    const auto fits = [this](bool Character::*isBreak, float trial, std::size_t mostLines) {
        return WrapAfter(isBreak, trial) && _lines.size() <= mostLines;
    };
    const bool byPhrase = fits(&Character::endsPhrase, width, _lines.size() + 1);
    const auto isBreak = byPhrase ? &Character::endsPhrase : &Character::mayBreakAfter;
    WrapAfter(isBreak, width);

    const std::size_t lineCount = _lines.size();
    float tooNarrow = width / 2;
    for (int round = 0; round < 6; ++round) {
        const float middle = (tooNarrow + width) / 2;
        (fits(isBreak, middle, lineCount) ? width : tooNarrow) = middle;
    }
    return WrapAfter(isBreak, width);
}

float TextLayout::Width() const {
    return std::ranges::max(_lines, {}, &Line::width).width;
}

void TextLayout::AddLine(int begin, int end) {
    Line line{begin, end};
    float x = 0;
    for (Character& character : std::span(_characters).subspan(begin, end - begin)) {
        character.x = x;
        x += character.advance;
        if (character.glyph.font)
            line.width = x;
    }
    _lines.push_back(line);
}

} // namespace Engine
