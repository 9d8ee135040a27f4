/*
 * Replaces the global `new` and `delete` to count allocations per thread. Freeing leaves the count
 * as it is, so a caller compares two readings.
 */
#include "allocations/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#ifdef __SANITIZE_ADDRESS__

std::int64_t Allocations::Count() {
    return -1;
}

#else

namespace {

thread_local std::int64_t allocationCount = 0;

} // namespace

std::int64_t Allocations::Count() {
    return allocationCount;
}

void* operator new(std::size_t size) {
    ++allocationCount;
    // `malloc(0)` may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
