/*
 * Builds one table of texts per language from lines in which a key is followed by its texts. The
 * lines are first gathered into entries, with escapes resolved, and then each language's table is
 * filled from them. The first language sets the placeholders that the others must have. The first
 * broken rule throws, naming the key or line at fault.
 */
#include "bake/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace Bake {
namespace {

using Vantor::StringMaster;

/// A key's line, and its texts by language code.
struct Entry {
    // Points into the `Source`, which must outlive the entry.
    const Line* keyLine;
    std::map<std::string, std::string> texts;

    void Require(bool holds, std::string_view problem) const { keyLine->Require(holds, keyLine->text, problem); }
};

bool IsMadeOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

std::string Unescape(const Entry& entry, std::string text) {
    // The step past each replacement keeps a resolved backslash from starting another escape:
    // `\\n` becomes a backslash and an n, not a line break.
    for (std::size_t at = 0; (at = text.find('\\', at)) != text.npos; ++at) {
        // After a backslash at the very end this reads the string's terminating null, which the
        // check refuses.
        const char letter = text[at + 1];
        entry.Require(letter == 'n' || letter == '\\', R"(the only escapes are \n and \\)");
        text.replace(at, 2, 1, letter == 'n' ? '\n' : '\\');
    }
    return text;
}

// The set holds views into `text`. Order and repetition do not count, but the format does: {0} and
// {0:00} differ.
std::set<std::string_view> PlaceholdersOf(const Entry& entry, std::string_view text) {
    std::set<std::string_view> placeholders;
    for (std::size_t open; (open = text.find_first_of("{}")) != text.npos;) {
        const std::size_t close = text.find('}', open);
        // `close` equals `open` when a closing brace comes first.
        entry.Require(close != text.npos && close != open, "a brace has no partner");
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const std::size_t colon = inside.find(':');
        entry.Require(IsMadeOf(inside.substr(0, colon), "0123456789") &&
                          (colon == inside.npos || IsMadeOf(inside.substr(colon + 1), "0#,.")),
                      "a placeholder looks like {0}, {0:00}, {0:0.0} or {0:#,0.#}");
        placeholders.insert(inside);
        text.remove_prefix(close + 1);
    }
    return placeholders;
}

std::vector<Entry> ReadEntries(const Source& source, std::span<const std::string> languages) {
    std::vector<Entry> entries;
    for (const Line& line : source) {
        // A text line cannot pass for a key, since it has a colon.
        if (IsMadeOf(line.text, "abcdefghijklmnopqrstuvwxyz0123456789_-")) {
            entries.push_back({.keyLine = &line});
            continue;
        }
        // The first colon and space split the line, so a text may contain more of them.
        const std::size_t colon = line.text.find(": ");
        const std::string language = line.text.substr(0, colon);
        line.Require(!entries.empty() && colon != line.text.npos && std::ranges::count(languages, language) > 0,
                     line.text, "expected a key, or after one a language code, a colon and a text");
        Entry& entry = entries.back();
        entry.Require(entry.texts.emplace(language, Unescape(entry, line.text.substr(colon + 2))).second,
                      fmt::format("it has two \"{}\" texts", language));
    }
    return entries;
}

} // namespace

std::map<std::string, StringMaster> ReadStrings(const Source& source, std::span<const std::string> languages) {
    const std::vector<Entry> entries = ReadEntries(source, languages);
    std::map<std::string, StringMaster> tables;
    for (const std::string& language : languages) {
        StringMaster::Texts texts;
        for (const Entry& entry : entries) {
            entry.Require(entry.texts.contains(language), fmt::format("it has no \"{}\" text", language));
            const std::string& text = entry.texts.at(language);
            // The first pass of the outer loop has already checked that every entry has the first
            // language, so `at` finds it.
            entry.Require(PlaceholdersOf(entry, text) == PlaceholdersOf(entry, entry.texts.at(languages.front())),
                          fmt::format("the placeholders of \"{}\" and \"{}\" differ", languages.front(), language));
            entry.Require(texts.Add(entry.keyLine->text, text), "the key is defined twice");
        }
        tables.emplace(language, std::move(texts));
    }
    return tables;
}

} // namespace Bake
