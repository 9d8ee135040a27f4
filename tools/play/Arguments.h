#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Play {

/// What follows a command's name on its line, read from left to right. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }

    std::string Word();
    /// Finite, with an optional sign.
    double Number();
    /// A number that is not negative.
    double Seconds();
    Engine::Vec2 Point();
    /// All that is left, spaces included.
    std::string Rest();
    /// As `Rest`, with a line break for each backslash-n.
    std::string Text();

private:
    std::string_view _rest;
};

} // namespace Play
