/*
 * Reads a command's arguments off the front of one line. Each read uses up its piece, so calls
 * must follow the order of the arguments. The view does not own its text: the line must outlive
 * the object.
 */
#include "play/Arguments.h"

#include "engine/core/ParseNumber.h"
#include "engine/core/Trim.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Play {

using Engine::Trim;

Arguments::Arguments(std::string_view line) : _rest(Trim(line)) {}

std::string Arguments::Word() {
    // `Rest` empties `_rest`, so the line is kept here to cut the remainder from. "ab  cd" returns
    // "ab" and leaves "cd".
    const std::string_view line = _rest;
    std::string word = Rest().substr(0, line.find_first_of(Engine::WHITE_SPACE));
    _rest = Trim(line.substr(word.size()));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    // Skips one leading plus: the bool converts to a start position of 0 or 1.
    const auto number = Engine::ParseNumber<double>(word.substr(word.starts_with('+')));
    if (!number || !std::isfinite(*number))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
    return *number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0)
        throw std::invalid_argument("A duration cannot be negative");
    return seconds;
}

Engine::Vec2 Arguments::Point() {
    const double x = Number();
    return {x, Number()};
}

std::string Arguments::Rest() {
    if (IsEmpty())
        throw std::invalid_argument("An argument is missing");
    return std::string(std::exchange(_rest, {}));
}

std::string Arguments::Text() {
    std::string text = Rest();
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;)
        text.replace(at, 2, 1, '\n');
    return text;
}

} // namespace Play
