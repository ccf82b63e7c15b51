// Kept in a file of its own: the compiler must not see a replaced operator new and
// its delete in one unit, or it mistakes the free() below for a mismatched release.
#include "CountingAllocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> gLive{0};
std::atomic<size_t> gPeak{0};

void Count(void* block) {
    size_t live = gLive += malloc_usable_size(block);
    size_t peak = gPeak.load();
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
}

}  // namespace

size_t counting_allocator::Live() { return gLive.load(); }
size_t counting_allocator::Peak() { return gPeak.load(); }
void counting_allocator::ResetPeak() { gPeak = gLive.load(); }

void* operator new(size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    Count(block);
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    gLive -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }
