#pragma once

#include <algorithm>

namespace Vantor {

/// Seconds before the `count`th attempt after a failure (1 and up): 2, 4, 8, 16, ... and at most 64.
inline double RetryDelay(int count) {
    return static_cast<double>(1 << std::clamp(count, 0, 6));
}

} // namespace Vantor
