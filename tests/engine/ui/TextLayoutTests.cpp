/*
 * Lays out text in a Latin font that falls back to a Japanese one, then checks where lines break,
 * which glyphs stand for which characters and how wide the result is. The fixture's Wrap sets the
 * text, breaks it and returns the lines as UTF-8. The layout keeps that state, so a test can ask
 * it for characters, glyphs and width until the next text replaces them. A separate test, which
 * needs no font, checks the distance field computed from a small picture.
 */
#include "engine/core/Utf8.h"
#include "engine/ui/paint/DistanceField.h"
#include "engine/ui/text/TextLayout.h"
#include "support/GameTest.h"

#include <cmath>

namespace Engine {
namespace {

using testing::ElementsAre;

class Lines : public Tests::GameTest {
protected:
    // Member initialisers run before this body, so the font is already loaded here.
    Lines() { font->SetFallbacks({Resources::Require<Font>("Fonts/Japanese")}); }

    /// `width` is in ems, which is also the width of a Japanese character.
    std::vector<std::string> Wrap(std::u32string_view text, float width, bool evenly = false) {
        layout.SetText(text, *font);
        evenly ? layout.WrapEvenly(width) : layout.Wrap(width);
        std::vector<std::string> lines;
        // Lines hold code point indices, so they cut the UTF-32 text directly, and encoding comes
        // after.
        for (const TextLayout::Line& line : layout.Lines())
            lines.push_back(Utf8::Encode(text.substr(line.begin, line.end - line.begin)));
        return lines;
    }

    std::shared_ptr<Font> font = Resources::Require<Font>("Fonts/Latin");
    TextLayout layout;
};

TEST_F(Lines, BreakBetweenWordsAndSplitOnlyAWordThatCannotFit) {
    EXPECT_THAT(Wrap(U"", 5), ElementsAre(""));
    // The space or line feed that ends a line stays in it, and a final line feed opens one more,
    // empty line.
    EXPECT_THAT(Wrap(U"great white shark\n\nyes\n", 6), ElementsAre("great white ", "shark\n", "\n", "yes\n", ""));
    // The long word moves to a line of its own before it is split, rather than filling the room
    // after "a ".
    EXPECT_THAT(Wrap(U"a mmmmm", 2.9f), ElementsAre("a ", "mmm", "mm"));
    // Even at zero width a line takes one character, or wrapping would never get to the end.
    EXPECT_THAT(Wrap(U"ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(Wrap(U"one two three four five", 10, true), ElementsAre("one two three ", "four five"));
}

TEST_F(Lines, KeepJapanesePunctuationAndSmallKanaOffTheStartOfALine) {
    const std::u32string text = U"「ジンベエザメ」は、とってもおおきい。シャーク（鮫）です！ほんと？ちょっとだけ…ね。";
    // Widths run from 4.01 to 11.01 ems. The extra hundredth keeps rounding from pushing out a
    // character that exactly fills the line.
    for (float width = 4.01f; width < 12; ++width) {
        for (const std::string& line : Wrap(text, width)) {
            const std::u32string characters = Utf8::Decode(line);
            EXPECT_EQ(std::u32string_view(U"、。」）！？ーっゃょャ").find(characters.front()), text.npos) << line;
            EXPECT_EQ(std::u32string_view(U"「（").find(characters.back()), text.npos) << line;
        }
        // Keeping punctuation off a line's start must not be done by letting it hang past the
        // width.
        EXPECT_LE(layout.Width(), width);
    }
    // By width alone the middle falls inside ポイントで, but the break waits for the end of that
    // phrase.
    EXPECT_THAT(Wrap(U"プランクトンを1000ポイントで購入しますか？", 18, true),
                ElementsAre("プランクトンを1000ポイントで", "購入しますか？"));
}

TEST_F(Lines, FindACharacterInAFallbackOfAFallback) {
    const auto japanese = Resources::Require<Font>("Fonts/Japanese");
    const auto symbols = Resources::Require<Font>("Fonts/Symbols");
    // The Latin font still falls back to this one, so cutting its fallbacks puts the symbols out
    // of reach of both.
    japanese->SetFallbacks({});
    const int before = font->Revision();
    EXPECT_NE(font->FindGlyph(U'\U0001F988').font, symbols.get());

    japanese->SetFallbacks({symbols});
    // Only the Japanese font was changed, yet the revision of the font that falls back to it has
    // to move too.
    EXPECT_NE(font->Revision(), before) << "glyphs laid out before the change would be kept";
    EXPECT_EQ(font->FindGlyph(U'\U0001F988').font, symbols.get());
    EXPECT_EQ(font->FindGlyph(U'鮫').font, japanese.get());
    EXPECT_EQ(font->FindGlyph(U'a').font, font.get());
}

TEST_F(Lines, KernPairsAndKeepMarksFlagsAndJoinedEmojiWithTheCharacterTheyJoin) {
    // 100 ems is ample for these short texts to stay on one line, so the width is that of the
    // whole text.
    const auto widthOf = [&](std::u32string_view text) {
        Wrap(text, 100);
        return layout.Width();
    };
    // Kerning must draw a pair together by more than 0.02 em compared with its two letters
    // measured apart.
    for (const std::u32string_view pair : {U"AV", U"To", U"VA"})
        EXPECT_LT(widthOf(pair), widthOf(pair.substr(0, 1)) + widthOf(pair.substr(1)) - 0.02f) << Utf8::Encode(pair);

    // Each one is what a reader takes for one character, drawn from one font.
    for (const std::u32string_view joined : {U"e\u0301\u0323", U"🇯🇵", U"👩\u200D👧", U"👋🏿", U"#\uFE0F\u20E3"}) {
        // At zero width a break falls wherever one is allowed. Two lines, such as two whole flags
        // from four code points, show that the break lies between the sequences and not inside
        // them.
        EXPECT_THAT(Wrap(std::u32string(joined) + std::u32string(joined), 0),
                    ElementsAre(Utf8::Encode(joined), Utf8::Encode(joined)));
        const auto characters = layout.Characters();
        EXPECT_TRUE(characters[0].IsVisible()) << Utf8::Encode(joined);
        // The first code point carries the glyphs of the whole sequence, and the others show
        // nothing.
        EXPECT_TRUE(std::ranges::none_of(characters.subspan(1, joined.size() - 1), &TextLayout::Character::IsVisible))
            << Utf8::Encode(joined);
        const auto glyphs = layout.GlyphsOf(characters[0]);
        EXPECT_TRUE(std::ranges::all_of(glyphs, [&](const auto& g) { return g.glyph.font == glyphs[0].glyph.font; }));
    }
    Wrap(U"fish off", 100);
    // A space is invisible but has an advance. A letter swallowed by an "fi" or "ff" ligature
    // would have neither.
    EXPECT_TRUE(std::ranges::all_of(layout.Characters(), [](const auto& c) { return c.IsVisible() || c.advance > 0; }))
        << "letters stay a glyph each";
    EXPECT_NEAR(widthOf(U"e\u0301\u0323"), widthOf(U"e"), 0.001f) << "marks take no room of their own";
    // No letter has x and the accent in one glyph.
    Wrap(U"x\u0301", 100);
    const TextLayout::Character& x = layout.Characters()[0];
    ASSERT_EQ(layout.GlyphsOf(x).size(), 2u);
    EXPECT_GT(layout.GlyphsOf(x)[1].offset.x, 0) << "the accent sits over the letter";
    EXPECT_LT(layout.GlyphsOf(x)[1].offset.x, x.advance);
}

/// Texts that a player can type or paste, or that a save can hold, with a few of each kind.
std::vector<std::string> AwkwardTexts() {
    std::vector<std::string> texts;
    std::string flags;
    for (const char* letter : {"🇺", "🇸", "🇷", "🇯", "🇵", "🇬", "🇧"})
        texts.push_back(flags += letter);
    texts.push_back("Go 🇯🇵🇯🇵🇯 team\n🇺🇸🇷🇺🇸🇷🇺🇸🇷");
    for (const char* joined : {"👩‍👩‍👧‍👦", "🏳️‍🌈", "🧑🏽‍🚀‍‍", "‍👩‍",
                               "👋🏿👍🏻🏻 🏽", "#️⃣1️⃣"})
        texts.emplace_back(joined);
    std::string stacked = "e";
    for (int i = 0; i < 200; ++i)
        stacked += i % 3 ? "\u0301" : "\u0489";
    texts.push_back(stacked);
    texts.push_back("\u0301\u0302 Z\u0351\u036b\u0343\u036a\u0302\u036b\u033d\u034f\u0334\u0319A\u0334\u0335\u031c");
    for (const char* rightToLeft : {"مرحبا بالعالم", "שלום עולם", "Bo שלום 123 עולם!",
                                    "\u202Eetirw\u202C \u2067عربى\u2069", "لا \u0644\u0627\u064b"})
        texts.emplace_back(rightToLeft);
    for (const char* broken :
         {"\xED\xA0\x80", "\xED\xA0\xBD\xED\xB4\x88", "a\xFF\xFE!", "\xC0\xAF\xE3\x81", "\xF4\x90\x80\x80"})
        texts.emplace_back(broken);
    // The length is given because a plain C string would end at the first zero. The five bytes
    // include the literal's own terminator.
    texts.emplace_back("a\0b\0", 5);
    texts.emplace_back("\x01\x02\x1B[31m\x7F\t\v\f\r\n\r\n\u0085\u2028\u2029 \u00AD\u200B\uFEFF\U000E0041");
    texts.push_back(std::string(3000, 'm'));
    texts.push_back(std::string(2000, ' ').append("shark"));
    std::string longFlags;
    std::string longJapanese;
    for (int i = 0; i < 500; ++i) {
        longFlags += "🇺🇸";
        // Since ー may not start a line, this text can be broken only before 鮫, until the width is
        // too small for the pair.
        longJapanese += "鮫ー";
    }
    texts.push_back(longFlags);
    texts.push_back(longJapanese);
    return texts;
}

TEST_F(Lines, LayOutAnyTextWholeAndWithinItsWidth) {
    for (const std::string& text : AwkwardTexts()) {
        const std::u32string codePoints = Utf8::Decode(text);
        layout.SetText(codePoints, *font);
        // Characters correspond one to one with code points, even those that show nothing, so line
        // indices fit both.
        ASSERT_EQ(layout.Characters().size(), codePoints.size()) << text;
        for (const float width : {0.f, 0.5f, 3.f, 40.f}) {
            for (const bool evenly : {false, true}) {
                evenly ? layout.WrapEvenly(width) : layout.Wrap(width);
                int next = 0;
                for (const TextLayout::Line& line : layout.Lines()) {
                    // Each line must begin where the last one ended, and the last must end with
                    // the text, so nothing is dropped or repeated.
                    EXPECT_EQ(line.begin, next) << text;
                    next = line.end;
                    const auto inLine = layout.Characters().subspan(line.begin, line.end - line.begin);
                    const auto shown = std::ranges::count_if(inLine, &TextLayout::Character::IsVisible);
                    // A line may exceed the width only when it shows a single character, which
                    // cannot be split further.
                    EXPECT_TRUE(line.width <= width || shown == 1) << text << " at " << width;
                    EXPECT_TRUE(std::isfinite(line.width) && line.width >= 0) << text;
                }
                EXPECT_EQ(next, static_cast<int>(codePoints.size())) << text;
            }
        }
    }

    // What is not a code point at all is shown as what cannot be shown.
    layout.SetText(std::u32string{char32_t{0xD800}, char32_t{0x110000}, U'a'}, *font);
    // Zero width gives each of the three code points its own line.
    layout.Wrap(0);
    ASSERT_EQ(layout.Lines().size(), 3u);
    EXPECT_EQ(layout.GlyphsOf(layout.Characters()[0])[0].glyph.index, font->FindGlyph(Utf8::REPLACEMENT).index);
    EXPECT_EQ(layout.GlyphsOf(layout.Characters()[1])[0].glyph.index, font->FindGlyph(Utf8::REPLACEMENT).index);
}

TEST(DistanceField, RisesEvenlyAcrossAnEdgeThatLiesWithinAPixel) {
    // Ink from x = 0 to 10.25 in every row.
    GlyphPicture coverage{.size = {12, 20}};
    // Ten full pixels and one at 64 of 255, about a quarter, put the edge at 10.25.
    for (int y = 0; y < 20; ++y)
        coverage.pixels.insert(coverage.pixels.end(), {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 64, 0});

    const GlyphPicture field = DistanceField::From(coverage);
    const auto distanceAt = [&](int x) {
        // The field has a border of SPREAD pixels, hence the shift. 128 marks the edge, and larger
        // values lie inside the ink.
        return (field.pixels[14 * field.size.width + x + DistanceField::SPREAD] - 128) * DistanceField::SPREAD / 127.5;
    };
    // Pixel 10 has its centre at 10.5, a quarter of a pixel outside the ink. This is the partly
    // covered pixel, so the tolerance is tighter than for its neighbours.
    EXPECT_NEAR(distanceAt(10), -0.25, 0.05);
    for (int x = 7; x <= 13; ++x)
        EXPECT_NEAR(distanceAt(x), 10.25 - (x + 0.5), 0.3) << x;
    // The corner of the border is too far from the ink to measure and takes the lowest value.
    EXPECT_EQ(field.pixels.front(), 0);
}

} // namespace
} // namespace Engine
