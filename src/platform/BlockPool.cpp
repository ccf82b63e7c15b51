#include "platform/BlockPool.h"

BlockPool::~BlockPool() {
    for (void* chunk : chunks_) ::operator delete(chunk, std::align_val_t{kAlignment});
}

// The end of a chunk too short for the block asked for is left unused.
void* BlockPool::Carve(std::size_t sizeClass) {
    const std::size_t blockBytes = (sizeClass + 1) * kAlignment;
    if (uncutBytes_ < blockBytes) {
        chunks_.reserve(chunks_.size() + 1);
        uncut_ = static_cast<std::byte*>(::operator new(kChunkBytes, std::align_val_t{kAlignment}));
        chunks_.push_back(uncut_);
        uncutBytes_ = kChunkBytes;
    }
    void* block = uncut_;
    uncut_ += blockBytes;
    uncutBytes_ -= blockBytes;
    return block;
}
