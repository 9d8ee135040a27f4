#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// A line of an authored file that is neither blank nor a comment, without the space around it.
struct Line {
    /// "file:number".
    std::string place;
    std::string text;

    /// Throws, naming the place and the row or key that the line belongs to.
    void Require(bool holds, std::string_view subject, std::string_view problem) const;
};

using Source = std::vector<Line>;

/// A comment is a line that starts with "#".
Source ToSource(std::string_view fileName, std::string_view content);

} // namespace Bake
