#pragma once

#include <cstdint>

namespace Allocations {

/// How often this thread has called `new`, or -1 where the count is not kept (under AddressSanitizer, whose own
/// `new` checks more). A program or test that links this library counts its allocations with it.
std::int64_t Count();

} // namespace Allocations
