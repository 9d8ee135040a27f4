#pragma once

#include <cstdint>

namespace Tests {

/// How often this thread has called `new`, or -1 where the count is not kept (under AddressSanitizer, whose own
/// `new` checks more).
std::int64_t AllocationCount();

} // namespace Tests
