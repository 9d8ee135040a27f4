/*
 * Reads three numbers from a dotted string, and gives them back as text or a hash. The constructor
 * cuts the string at its dots and passes each piece to `ParsePart`, which turns what it cannot
 * read into 0.
 */
#include "framework/core/ApplicationVersion.h"

#include "engine/core/Numeric.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Trim.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

using Engine::Trim;

bool IsSign(char c) {
    return c == '+' || c == '-';
}

/// Digits, with commas anywhere after the first and one sign before or after them.
int ParsePart(std::string_view part) {
    part = Trim(part);
    char sign = '+';
    if (!part.empty() && IsSign(part.front())) {
        sign = part.front();
        part.remove_prefix(1);
    } else if (!part.empty() && IsSign(part.back())) {
        sign = part.back();
        part = Trim(part.substr(0, part.size() - 1));
    }
    // Tested while the commas are still there: "1,2" becomes 12, but ",12" and "1-2" become 0.
    if (part.starts_with(',') || part.find_first_not_of("0123456789,") != part.npos)
        return 0;

    // A trailing minus moves to the front, so "1,234-" is parsed as "-1234".
    std::string number = std::string(sign == '-' ? "-" : "").append(part);
    std::erase(number, ',');
    return Engine::ParseNumber<int>(number).value_or(0);
}

} // namespace

ApplicationVersion::ApplicationVersion(std::string_view version) {
    for (int* field : {&_major, &_minor, &_patch}) {
        const std::size_t dot = version.find('.');
        *field = ParsePart(version.substr(0, dot));
        // Once the dots run out the rest is empty: "2.5" gives 2, 5 and 0.
        version = dot == version.npos ? "" : version.substr(dot + 1);
    }
}

std::int32_t ApplicationVersion::GetHashCode() const {
    // 1.2.3 gives 158400.
    return Engine::WrappingMultiply(Engine::WrappingMultiply(_major, 397) ^ _minor, 397) ^ _patch;
}

std::string ApplicationVersion::ToString() const {
    return fmt::format("{}.{}.{}", _major, _minor, _patch);
}

} // namespace Vantor
