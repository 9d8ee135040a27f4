#pragma once

namespace Tests {

/// A prepared save (docs/driver.md) of a player just past the tutorial, with no point reward due: a young blue shark of
/// their own in a full first tank, and the starting gift of points.
inline constexpr const char* AFTER_TUTORIAL =
    R"({"points": 1000, "areas": [{"sharks": [{"species": "blue", "name": "Blue Shark"}]}], "settings": {"track": 0}})";

} // namespace Tests
