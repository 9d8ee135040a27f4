/*
 * Turns an authored file's content into its meaningful lines, each carrying the place that
 * `Require` puts in front of a complaint.
 */
#include "bake/Source.h"

#include "engine/core/Trim.h"
#include "engine/core/Utf8.h"

#include <fmt/core.h>

#include <sstream>

namespace Bake {

void Line::Require(bool holds, std::string_view subject, std::string_view problem) const {
    if (!holds)
        throw std::runtime_error(fmt::format("{}: {}: {}", place, subject, problem));
}

Source ToSource(std::string_view fileName, std::string_view content) {
    Source source;
    std::istringstream stream{std::string(content)};
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Skipped lines count too, so that the place matches the file: a key after two comments is
        // at 3.
        ++number;
        text = Engine::Trim(text);
        if (text.empty() || text.starts_with('#'))
            continue;
        const Line& line = source.emplace_back(fmt::format("{}:{}", fileName, number), text);
        // Bytes that are not UTF-8 do not survive decoding and encoding unchanged.
        line.Require(Engine::Utf8::Encode(Engine::Utf8::Decode(text)) == text, "this line", "it is not UTF-8");
    }
    return source;
}

} // namespace Bake
