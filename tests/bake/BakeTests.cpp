/*
 * Feeds small sources to the readers of the shark, area and text tables and checks what they
 * accept and how they complain. A source is built from a string under the name "f", so that a
 * message can be matched by file, line and row or key as well as by the problem. One case checks
 * texts that are read well; the others check refusals.
 */
#include "bake/Strings.h"
#include "bake/Tables.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

using namespace testing;

const std::vector<std::string> LANGUAGES{"en", "ja"};

// Matches a runtime_error whose message opens with the place, such as "f:3: odd: ", and mentions
// the problem.
auto Refuses(const std::string& subject, const std::string& problem) {
    return ThrowsMessage<std::runtime_error>(AllOf(StartsWith(subject), HasSubstr(problem)));
}

TEST(Baking, ARowThatTheGameCannotTakeIsNamed) {
    for (const auto& [numbers, problem] : {std::pair{"2 40 60 100 0 30 0 1 1 1 1 300", "first phase"},
                                           {"2 40 60 100 7 7 0 1 1 1 1 300", "second phase"},
                                           {"2 40 60 100 7 30000 0 1 1 1 1 300", "too late"},
                                           {"2 0 60 100 7 30 0 1 1 1 1 300", "above 0"},
                                           {"2 40 60 100 7 30 0 1 1.5 1 1 300", "\"1.5\""},
                                           {"2 40 60 100 7 30 0 1 1 1 1", "12 numbers"},
                                           {"9 40 60 100 7 30 0 1 1 1 1 300", "species"},
                                           {"1 40 60 100 7 30 0 1 1 1 1 300", "earlier row"}}) {
        const Source source = ToSource("f", std::string("# note\nblue 1 40 60 100 7 30 0 1 1 1 1 300\nodd ") + numbers);
        EXPECT_THAT([&] { ReadSharks(source); }, Refuses("f:3: odd: ", problem));
    }
    // The second area is numbered 2 where 1 is due.
    EXPECT_THAT([] { ReadAreas(ToSource("f", "a 0 0 6\nb 2 0 6")); }, Refuses("f:2: b: ", "count up"));
}

TEST(Baking, TextsTakeEscapesAndPlaceholdersInAnyOrder) {
    // In the source, a backslash and n become a line break, and a doubled backslash becomes one,
    // so the n after it stays a letter. The # and the second colon belong to the text, and the
    // carriage return does not.
    const auto tables =
        ReadStrings(ToSource("f", "key\n  ja: {1}と{0:0.0}\r\n\n  en: {0:0.0}: #{1}\\n\\\\n"), LANGUAGES);
    EXPECT_EQ(tables.at("en").FindText("key"), "{0:0.0}: #{1}\n\\n");
    EXPECT_EQ(tables.at("ja").FindText("key"), "{1}と{0:0.0}");
}

TEST(Baking, AKeyWhoseTextsDisagreeIsNamed) {
    for (const auto& [texts, problem] : {std::pair{"en: a", "no \"ja\""},
                                         {"ja: a", "no \"en\""},
                                         {"en: {0}\nja: {1}", "differ"},
                                         {"en: {0:00}\nja: {0}", "differ"},
                                         {"en: {0\nja: {0", "brace"},
                                         {"en: {x}\nja: {x}", "looks like"},
                                         {"en: a\\\nja: a", "escapes"},
                                         {"en: a\nen: b", "two \"en\""}}) {
        // The lone brace and the {x} stand in both languages, so that they are not reported as a
        // difference between them. The message names the key's line, not the text's.
        const Source source = ToSource("f", std::string("key\n") + texts);
        EXPECT_THAT([&] { ReadStrings(source, LANGUAGES); }, Refuses("f:1: key: ", problem));
    }
    const Source twice = ToSource("f", "key\nen: a\nja: a\nkey\nen: b\nja: b");
    EXPECT_THAT([&] { ReadStrings(twice, LANGUAGES); }, Refuses("f:4: key: ", "twice"));
}

} // namespace
} // namespace Bake
