#include "platform/BlockPool.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
void* NewChunk(std::size_t bytes) {
    void* chunk = std::aligned_alloc(bytes, bytes);
    if (!chunk) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(chunk, bytes, MADV_HUGEPAGE);  // a wish: without large pages the chunk works the same
#endif
    return chunk;
}
}  // namespace

BlockPool::~BlockPool() {
    for (void* chunk : chunks_) std::free(chunk);
}

// The end of a chunk too short for the block asked for is left unused.
void* BlockPool::Carve(std::size_t sizeClass) {
    const std::size_t blockBytes = (sizeClass + 1) * kAlignment;
    if (uncutBytes_ < blockBytes) {
        chunks_.reserve(chunks_.size() + 1);
        uncut_ = static_cast<std::byte*>(NewChunk(kChunkBytes));
        chunks_.push_back(uncut_);
        uncutBytes_ = kChunkBytes;
    }
    void* block = uncut_;
    uncut_ += blockBytes;
    uncutBytes_ -= blockBytes;
    return block;
}
