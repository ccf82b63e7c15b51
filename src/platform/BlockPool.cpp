#include "platform/BlockPool.h"

#include "platform/LargePages.h"

BlockPool::~BlockPool() {
    for (void* chunk : chunks_) large_pages::Free(chunk);
}

// The end of a chunk too short for the block asked for is left unused.
void* BlockPool::Carve(std::size_t sizeClass) {
    const std::size_t blockBytes = (sizeClass + 1) * kAlignment;
    if (uncutBytes_ < blockBytes) {
        chunks_.reserve(chunks_.size() + 1);
        uncut_ = static_cast<std::byte*>(large_pages::Allocate(kChunkBytes));
        chunks_.push_back(uncut_);
        uncutBytes_ = kChunkBytes;
    }
    void* block = uncut_;
    uncut_ += blockBytes;
    uncutBytes_ -= blockBytes;
    return block;
}
