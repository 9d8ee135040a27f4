/*
 * Appends lines to a size-limited file, first cutting it to its newest part when the next entry
 * would overflow it.
 */
#include "desktop/services/LogFile.h"

#include "engine/io/File.h"

#include <algorithm>
#include <string>

namespace Desktop {

void LogFile::Append(std::string_view line) const {
    std::string entry(line.substr(0, MAX_LINE_BYTES));
    std::ranges::replace(entry, '\n', ' ');
    entry += '\n';
    try {
        if (Engine::File::Exists(_path) && std::filesystem::file_size(_path) + entry.size() > MAX_BYTES)
            DropOlderHalf();
        Engine::File::Append(_path, Engine::AsBytes(entry));
    } catch (const std::exception&) {
        // There is nowhere left to say that the log cannot be written.
    }
}

void LogFile::DropOlderHalf() const {
    const Engine::Bytes content = Engine::File::Read(_path);
    const std::string_view text = Engine::AsText(content);
    // The search starts at most 128 KiB before the end, and the min keeps a shorter file from
    // wrapping below zero. Cutting after a line break keeps whole lines.
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), MAX_BYTES / 2));
    Engine::File::Write(_path, Engine::AsBytes(cut == text.npos ? "" : text.substr(cut + 1)));
}

} // namespace Desktop
