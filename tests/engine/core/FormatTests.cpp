/*
 * Formats a table of arguments and compares the finished text, from plain placeholders through
 * number patterns to malformed ones.
 */
#include "engine/core/Format.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Engine {
namespace {

TEST(Format, FillsPlaceholdersAndLeavesTheRestAlone) {
    // Among the rules: 0.25 rounds up to 0.3, -0.01 loses its sign, the 19-digit integer needs
    // more precision than a double has, and inserted text is not scanned for placeholders again.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{0}・{1}", -7, "鮫"), "鮫-7・鮫"},
        {Format("{0:00}:{1:00}:{2:00}", 5, 123, -5), "05:123:-05"},
        {Format("{0:0.0} {1:0.0} {2:0.0} {3:0.0}", 2, 0.25f, 9.96f, -0.01f), "2.0 0.3 10.0 0.0"},
        {Format("{0:#,0.##} {1:#,0.##} {2:#,0}", 1234.5f, 0.0f, -9'000'000'000'000'000'001),
         "1,234.5 0 -9,000,000,000,000,000,001"},
        {Format("{0} {1:0.0}", 0.1f, INFINITY), "0.1 inf"},
        {Format("{{0}} {{{0}}}", 1), "{0} {1}"},
        {Format("{1} {} {x} {0:q} {-1} } {0", 1), "{1} {} {x} {0:q} {-1} } {0"},
        {Format("{0} and {1}", "{1}", "<b>{{"), "{1} and <b>{{"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace Engine
