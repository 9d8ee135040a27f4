#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Desktop {

/// A file of lines that drops its older half when it is full. It never throws: a log must not stop the game.
class LogFile {
public:
    static constexpr std::size_t MAX_BYTES = std::size_t{256} * 1024;
    static constexpr std::size_t MAX_LINE_BYTES = 4096;

    explicit LogFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    /// Line breaks within `line` become spaces.
    void Append(std::string_view line) const;

private:
    void DropOlderHalf() const;

    std::filesystem::path _path;
};

} // namespace Desktop
