#include "play/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

} // namespace

std::int64_t Play::AllocationCount() {
    return allocationCount;
}

// AddressSanitizer has its own `new`, which checks more than this one would. Under it nothing is counted.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size) {
    ++allocationCount;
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
