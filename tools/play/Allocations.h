#pragma once

#include <cstdint>

namespace Play {

/// How often this thread has called `new`.
std::int64_t AllocationCount();

} // namespace Play
