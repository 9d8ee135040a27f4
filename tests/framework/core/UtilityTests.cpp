/*
 * Checks the core helpers against tables of inputs and expected results: versions, MD5, geometry,
 * stamina clocks and text. The stamina functions take the current time as an argument, so no real
 * clock is involved. The last test runs on the game fixture because it loads a font.
 */
#include "engine/core/Resources.h"
#include "engine/ui/text/Font.h"
#include "framework/core/ApplicationVersion.h"
#include "framework/core/HashUtility.h"
#include "framework/core/MathUtility.h"
#include "framework/core/StaminaUtility.h"
#include "framework/core/StringUtility.h"
#include "support/GameTest.h"

#include <numbers>

namespace Vantor {
namespace {

using Engine::Vec3;

TEST(ApplicationVersion, ReadsWhatItCanAndCountsTheRestAsZero) {
    // Each part is read by itself: "1,000.,2.3," gives 1000, then 0 for the unreadable ",2", then
    // 3. A sign may follow the number, so "2-" is -2, but "-1-" with two signs counts as 0. So
    // does 2147483648, one above the largest int.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0.0.0"},
        {"1", "1.0.0"},
        {"1..2", "1.0.2"},
        {"1.2.3.4", "1.2.3"},
        {"01.002.3", "1.2.3"},
        {" 2 . 10 . x", "2.10.0"},
        {"1,000.,2.3,", "1000.0.3"},
        {"-1.2-.+3", "-1.-2.3"},
        {"-1-.--2.3a", "0.0.0"},
        {"2147483647.2147483648.-2147483648", "2147483647.0.-2147483648"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ApplicationVersion(text).ToString(), expected) << text;
}

TEST(ApplicationVersion, ComparesNumbersNotText) {
    EXPECT_TRUE(ApplicationVersion("1.10.0") > ApplicationVersion("1.9.0"));
    EXPECT_EQ(ApplicationVersion("1.99.99").CompareTo(ApplicationVersion("2")), -1);
    EXPECT_TRUE(ApplicationVersion("1.2") <= ApplicationVersion("1.2.0"));
    EXPECT_EQ(ApplicationVersion("1.2.3").GetHashCode(), 158'400);
    EXPECT_EQ(ApplicationVersion("2147483647.0.0").GetHashCode(), 2'147'326'039);
}

TEST(HashUtility, GivesMd5InUpperCase) {
    EXPECT_EQ(HashUtility::ComputeMd5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(HashUtility::ComputeMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(MathUtility, SphericalCoordinatesGoThereAndBack) {
    using namespace MathUtility;
    EXPECT_NEAR(ToSpherical({0, 0, 1}).polar, 0, 1e-4);
    EXPECT_FLOAT_EQ(ToSpherical({1, 0, 0}).polar, -std::numbers::pi_v<float> / 2);
    for (const Vec3 point : {Vec3(1, 0, 0), Vec3(-3, 4, 5), Vec3(2, -7, -1), Vec3(0, 0, -2), Vec3(0, 9, 0), Vec3(0)})
        EXPECT_LT(CalcDistance(ToCartesian(ToSpherical(point)), point), 1e-4f);
}

TEST(MathUtility, TheBoundaryIsInsideAndADegreeLosesOneTurn) {
    using namespace MathUtility;
    float squared = 0;
    EXPECT_TRUE(IsInsideRadiusByRadius({1, 1, 1}, {4, 5, 1}, 5));
    EXPECT_TRUE(IsInsideRadiusXZByRadius({0, 0, 0}, {3, 100, 4}, 5));
    // 9 + 1 + 16 is 26, just above 25. The squared distance is handed back even when the answer is
    // no.
    EXPECT_FALSE(IsInsideRadiusBySquaredRadius({0, 0, 0}, {3, 1, 4}, 25, squared));
    EXPECT_EQ(squared, 26);
    // One turn is taken off at most: 800 becomes 440, not 80, and 360 stays as it is.
    for (const auto& [angle, expected] : {std::pair{800.0f, 440.0f}, {360, 360}, {-361, -1}})
        EXPECT_EQ(NormalizeDegree(angle), expected);
}

TEST(Stamina, RegainsAPointPerIntervalAndRestartsWhenUsedFull) {
    using namespace StaminaUtility;
    constexpr UnixTime NOW = 10'000;
    // With 30 seconds a point and a maximum of 5, 100 seconds give 3 points and 10 seconds towards
    // the next: 20 are left for it, and 150 - 100 = 50 until full.
    for (const auto& [ago, stamina, untilNext, untilFull] :
         {std::array{100, 3, 20, 50}, {1000, 5, 0, 0}, {-60, -2, 30, 210}}) {
        EXPECT_EQ(CalcCurrentStamina(NOW - ago, 5, 30, NOW), stamina);
        EXPECT_EQ(CalcRemainNextRecoverSeconds(NOW - ago, 5, 30, NOW), untilNext);
        EXPECT_EQ(CalcRemainFullRecoverSeconds(NOW - ago, 5, 30, NOW), untilFull);
    }
    EXPECT_EQ(CalcCurrentStamina(0, 5, 0, NOW), 0);
    EXPECT_EQ(CalcBaseTimeAfterConsume(NOW - 100, 5, 30, 3, 2, NOW), NOW - 40);
    // Full long ago, so the base restarts at NOW - 150 and two spent points move it on by 60
    // seconds, to NOW - 90.
    EXPECT_EQ(CalcBaseTimeAfterConsume(NOW - 1000, 5, 30, 5, 2, NOW), NOW - 90);
    // 50 - 2 * 30 would be -10; the base time stops at 0.
    EXPECT_EQ(CalcBaseTimeAfterRecover(50, 30, 2), 0);
}

TEST(StringUtility, GroupsThousands) {
    for (const auto& [number, text] :
         {std::pair{0, "0"}, {999, "999"}, {-999, "-999"}, {-123'456, "-123,456"}, {1'234'567, "1,234,567"}})
        EXPECT_EQ(StringUtility::NumberWithThousandSeparator(number), text);
}

using Strings = Tests::GameTest;

TEST_F(Strings, AreSplitIntoCodePointsAndTrimmedToAFont) {
    // The cut-off sequence E3 81 becomes one replacement character, not two, and the character
    // after it survives.
    const std::u32string codePoints = StringUtility::ToUnicodeCodePoints("a🦈\xE3\x81鮫1é\xFF");
    EXPECT_EQ(codePoints, U"a🦈\uFFFD鮫1é\uFFFD");
    const auto latin = Engine::Resources::Require<Engine::Font>("Fonts/Latin");
    EXPECT_EQ(StringUtility::TrimUnavailableCharacters(codePoints, *latin), "a1é");
}

} // namespace
} // namespace Vantor
