/*
 * Hands out page-aligned blocks and asks Linux to back them with huge pages.
 */
#include "platform/LargePages.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace large_pages {

void* Allocate(std::size_t bytes) {
    // aligned_alloc wants a multiple of the alignment, so 3 MiB is rounded up to 4 MiB.
    const std::size_t rounded = (bytes + kPageBytes - 1) / kPageBytes * kPageBytes;
    void* block = std::aligned_alloc(kPageBytes, rounded);
    if (!block) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(block, rounded, MADV_HUGEPAGE);  // a wish, which the system may refuse
#endif
    return block;
}

void Free(void* block) noexcept { std::free(block); }

}  // namespace large_pages
