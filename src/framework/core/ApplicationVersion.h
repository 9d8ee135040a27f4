#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

/// Major, minor and patch, compared as numbers in that order.
class ApplicationVersion {
public:
    /// Never fails: a part that is missing or is not a 32-bit integer counts as 0, and a fourth part is ignored.
    explicit ApplicationVersion(std::string_view version);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Patch() const { return _patch; }

    auto operator<=>(const ApplicationVersion&) const = default;
    /// -1, 0 or 1.
    int CompareTo(const ApplicationVersion& other) const { return (*this > other) - (*this < other); }
    bool Equals(const ApplicationVersion& other) const { return *this == other; }
    std::int32_t GetHashCode() const;

    std::string ToString() const;

private:
    int _major = 0;
    int _minor = 0;
    int _patch = 0;
};

} // namespace Vantor
