#include "engine/ui/text/TextLayout.h"

#include "engine/core/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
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
    return IsLineEnd(c) || c == '\r' ||
           u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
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

struct Boundaries {
    /// For each character, whether a line may end after it.
    std::vector<bool> mayBreakAfter;
    /// For each character, whether it ends what a reader takes for one character: a letter and its marks, a flag, a
    /// joined emoji.
    std::vector<bool> endsCluster;
};

/// Whether `iterator` finds a boundary after each character of the text that `units` holds.
std::vector<bool> FindBoundaries(icu::BreakIterator& iterator, const icu::UnicodeString& units,
                                 std::span<const int> characterEndingAt) {
    std::vector<bool> after(characterEndingAt.size(), false);
    iterator.setText(units);
    for (std::int32_t unit = iterator.next(); unit != icu::BreakIterator::DONE; unit = iterator.next())
        after[characterEndingAt[unit]] = true;
    return after;
}

std::unique_ptr<icu::BreakIterator> MakeIterator(icu::BreakIterator* (*make)(const icu::Locale&, UErrorCode&)) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(make(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Cannot break text: ") + u_errorName(status));
    return iterator;
}

/// Line breaks follow the strict rule, which keeps Japanese punctuation, small kana and the long vowel mark off the
/// start of a line.
Boundaries FindBoundaries(std::u32string_view text) {
    icu::UnicodeString units;
    // A boundary before a code unit is after the character that ends there; none is asked for at the start.
    std::vector<int> characterEndingAt(1, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isCodePoint = text[i] <= 0x10FFFF && (text[i] < 0xD800 || text[i] > 0xDFFF);
        units.append(static_cast<UChar32>(isCodePoint ? text[i] : Utf8::REPLACEMENT));
        characterEndingAt.resize(static_cast<std::size_t>(units.length()) + 1, static_cast<int>(i));
    }
    // A copy costs a fortieth of a new one.
    static const auto LINES = MakeIterator(icu::BreakIterator::createLineInstance);
    static const auto CLUSTERS = MakeIterator(icu::BreakIterator::createCharacterInstance);
    const std::unique_ptr<icu::BreakIterator> lines(LINES->clone());
    const std::unique_ptr<icu::BreakIterator> clusters(CLUSTERS->clone());
    return {FindBoundaries(*lines, units, characterEndingAt), FindBoundaries(*clusters, units, characterEndingAt)};
}

} // namespace

void TextLayout::SetText(std::u32string_view text, const Font& font) {
    _characters.assign(text.size(), {});
    _glyphs.clear();
    _lines.clear();
    if (text.empty())
        return;

    const Boundaries boundaries = FindBoundaries(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        Character& character = _characters[i];
        character.mayBreakAfter = boundaries.mayBreakAfter[i];
        character.mustBreakAfter = IsLineEnd(text[i]);
        character.endsPhrase =
            character.mayBreakAfter && (i + 1 == text.size() || !IsWithinPhrase(text[i], text[i + 1]));
    }

    // Runs of clusters that one font draws are shaped together, so that kerning and ligatures reach across them.
    const Font* runFont = nullptr;
    std::u32string run;
    std::vector<std::uint32_t> clusters;
    const auto shape = [&] {
        if (!run.empty())
            Place(*runFont, runFont->Shape(run, clusters), text);
        run.clear();
        clusters.clear();
    };
    const auto add = [&](const Font* clusterFont, char32_t c, std::size_t index) {
        if (clusterFont != runFont)
            shape();
        runFont = clusterFont;
        run.push_back(c);
        clusters.push_back(static_cast<std::uint32_t>(index));
    };

    std::u32string shown;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        // The last character ends a cluster.
        for (end = begin + 1; !boundaries.endsCluster[end - 1];)
            ++end;
        const std::u32string_view cluster = text.substr(begin, end - begin);
        shown.clear();
        std::ranges::copy_if(cluster, std::back_inserter(shown), [](char32_t c) { return !TakesNoRoom(c); });

        if (shown.empty()) {
            shape();
        } else if (cluster.size() == 1 && IsSpace(cluster[0])) {
            // Measured as a plain space, but for the ideographic one, which is as wide as a kanji.
            const char32_t space = cluster[0] == U'\u3000' ? cluster[0] : U' ';
            add(font.FindGlyph(space).font, space, begin);
        } else if (const Font* clusterFont = font.FontHavingAll(shown)) {
            for (std::size_t i = begin; i < end; ++i)
                add(clusterFont, text[i], i);
        } else if (const Font* letterFont = font.FontHavingAll(std::u32string_view(shown).substr(0, 1))) {
            // The letter, without the marks that no font has with it.
            for (std::size_t i = begin; i < end; ++i)
                add(letterFont, text[i], i);
        } else {
            add(font.FindGlyph(Utf8::REPLACEMENT).font, Utf8::REPLACEMENT, begin);
        }
    }
    shape();
}

void TextLayout::Place(const Font& font, std::span<const ShapedGlyph> glyphs, std::u32string_view text) {
    for (const ShapedGlyph& shaped : glyphs) {
        Character& character = _characters[shaped.cluster];
        const bool isFirst = character.glyphCount == 0;
        if (IsSpace(text[shaped.cluster])) {
            character.advance += shaped.advance;
        } else if (shaped.index != 0 || isFirst) {
            if (isFirst)
                character.firstGlyph = static_cast<int>(_glyphs.size());
            _glyphs.push_back({{&font, shaped.index}, shaped.offset + Vec2(character.advance, 0)});
            character.advance += shaped.advance;
            ++character.glyphCount;
        }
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
        const bool overflows = character.IsVisible() && next > begin && used + character.advance > width;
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
        if (character.IsVisible())
            line.width = x;
    }
    _lines.push_back(line);
}

} // namespace Engine
