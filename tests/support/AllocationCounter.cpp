#include "tests/support/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

bool gCounting = false;
long gAllocations = 0;

}  // namespace

// Once GCC inlines these replacements, it pairs the free() below with
// operator new and reports a mismatch that is none: both sides are this
// file's malloc and free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (gCounting) {
        ++gAllocations;
    }
    // malloc(0) may return null; a request of 0 bytes still gets its own
    // address.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace relcam::test {

void StartCountingAllocations() {
    gCounting = true;
}

void StopCountingAllocations() {
    gCounting = false;
}

long CountedAllocations() {
    return gAllocations;
}

}  // namespace relcam::test
