#include "platform/BlockPool.h"

BlockPool::~BlockPool() {
    for (void* chunk : chunks_) ::operator delete(chunk, std::align_val_t{kAlignment});
}

// Threads a new chunk into the class's free list, lowest address first.
void BlockPool::Refill(std::size_t sizeClass) {
    const std::size_t blockBytes = (sizeClass + 1) * kAlignment;
    chunks_.reserve(chunks_.size() + 1);
    auto* chunk = static_cast<std::byte*>(::operator new(kChunkBytes, std::align_val_t{kAlignment}));
    chunks_.push_back(chunk);
    FreeBlock* head = free_[sizeClass];
    for (std::size_t i = kChunkBytes / blockBytes; i-- > 0;) head = new (chunk + i * blockBytes) FreeBlock{head};
    free_[sizeClass] = head;
}
