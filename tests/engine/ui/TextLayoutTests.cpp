#include "engine/core/Utf8.h"
#include "engine/ui/paint/DistanceField.h"
#include "engine/ui/text/TextLayout.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Lines : public Tests::GameTest {
protected:
    Lines() { font->SetFallbacks({Resources::Require<Font>("Fonts/Japanese")}); }

    /// `width` is in ems, which is also the width of a Japanese character.
    std::vector<std::string> Wrap(std::u32string_view text, float width, bool evenly = false) {
        layout.SetText(text, *font);
        evenly ? layout.WrapEvenly(width) : layout.Wrap(width);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines())
            lines.push_back(Utf8::Encode(text.substr(line.begin, line.end - line.begin)));
        return lines;
    }

    std::shared_ptr<Font> font = Resources::Require<Font>("Fonts/Latin");
    TextLayout layout;
};

TEST_F(Lines, BreakBetweenWordsAndSplitOnlyAWordThatCannotFit) {
    EXPECT_THAT(Wrap(U"", 5), ElementsAre(""));
    EXPECT_THAT(Wrap(U"great white shark\n\nyes\n", 6), ElementsAre("great white ", "shark\n", "\n", "yes\n", ""));
    EXPECT_THAT(Wrap(U"a mmmmm", 2.9f), ElementsAre("a ", "mmm", "mm"));
    EXPECT_THAT(Wrap(U"ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(Wrap(U"one two three four five", 10, true), ElementsAre("one two three ", "four five"));
}

TEST_F(Lines, KeepJapanesePunctuationAndSmallKanaOffTheStartOfALine) {
    const std::u32string text = U"「ジンベエザメ」は、とってもおおきい。シャーク（鮫）です！ほんと？ちょっとだけ…ね。";
    for (float width = 4.01f; width < 12; ++width) {
        for (const std::string& line : Wrap(text, width)) {
            const std::u32string characters = Utf8::Decode(line);
            EXPECT_EQ(std::u32string_view(U"、。」）！？ーっゃょャ").find(characters.front()), text.npos) << line;
            EXPECT_EQ(std::u32string_view(U"「（").find(characters.back()), text.npos) << line;
        }
        EXPECT_LE(layout.Width(), width);
    }
    EXPECT_THAT(Wrap(U"プランクトンを1000ポイントで購入しますか？", 18, true),
                ElementsAre("プランクトンを1000ポイントで", "購入しますか？"));
}

TEST_F(Lines, FindACharacterInAFallbackOfAFallback) {
    const auto japanese = Resources::Require<Font>("Fonts/Japanese");
    const auto symbols = Resources::Require<Font>("Fonts/Symbols");
    japanese->SetFallbacks({});
    const int before = font->Revision();
    EXPECT_NE(font->FindGlyph(U'\U0001F988').font, symbols.get());

    japanese->SetFallbacks({symbols});
    EXPECT_NE(font->Revision(), before) << "glyphs laid out before the change would be kept";
    EXPECT_EQ(font->FindGlyph(U'\U0001F988').font, symbols.get());
    EXPECT_EQ(font->FindGlyph(U'鮫').font, japanese.get());
    EXPECT_EQ(font->FindGlyph(U'a').font, font.get());
}

TEST(DistanceField, RisesEvenlyAcrossAnEdgeThatLiesWithinAPixel) {
    // Ink from x = 0 to 10.25 in every row.
    GlyphPicture coverage{.size = {12, 20}};
    for (int y = 0; y < 20; ++y)
        coverage.pixels.insert(coverage.pixels.end(), {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 64, 0});

    const GlyphPicture field = DistanceField::From(coverage);
    const auto distanceAt = [&](int x) {
        return (field.pixels[14 * field.size.width + x + DistanceField::SPREAD] - 128) * DistanceField::SPREAD / 127.5;
    };
    EXPECT_NEAR(distanceAt(10), -0.25, 0.05);
    for (int x = 7; x <= 13; ++x)
        EXPECT_NEAR(distanceAt(x), 10.25 - (x + 0.5), 0.3) << x;
    EXPECT_EQ(field.pixels.front(), 0);
}

} // namespace
} // namespace Engine
