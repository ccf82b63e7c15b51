// Free-list memory for the engine's objects, components and their small lists. Blocks come
// in size classes 16 bytes apart up to 512, so a battle that makes and destroys hundreds of
// projectiles a frame reuses warm blocks instead of going through the general heap. New
// blocks of every class are cut one after the other from shared chunks kept until the pool
// goes, so an object made at once with its components sits next to them in memory. Under
// AddressSanitizer every block is a plain heap block, so a use after destruction is still
// reported.
#pragma once
#include <array>
#include <cstddef>
#include <new>
#include <vector>

#include "platform/LargePages.h"

class BlockPool {
public:
    static constexpr std::size_t kAlignment = 16;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    // At least `size` (> 0) bytes, aligned to kAlignment.
    void* Allocate(std::size_t size);
    // `size` is the size the block was allocated with.
    void Free(void* block, std::size_t size) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
#else
    static constexpr bool kPooled = true;
#endif
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kChunkBytes = large_pages::kPageBytes;
    // Heap blocks must be as aligned as pooled ones; where plain new aligns less (8 on
    // wasm32), they are asked for with the alignment.
    static constexpr bool kHeapAligned = __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kAlignment;

    static void* HeapAllocate(std::size_t size);
    static void HeapFree(void* block) noexcept;
    static bool Pooled(std::size_t size) { return kPooled && size <= kLargest; }
    static std::size_t ClassOf(std::size_t size) { return (size - 1) / kAlignment; }
    void* Carve(std::size_t sizeClass);

    std::array<FreeBlock*, kLargest / kAlignment> free_{};
    std::vector<void*> chunks_;
    std::byte* uncut_ = nullptr;  // the rest of the newest chunk
    std::size_t uncutBytes_ = 0;
};

inline void* BlockPool::HeapAllocate(std::size_t size) {
    if constexpr (kHeapAligned)
        return ::operator new(size);
    else
        return ::operator new(size, std::align_val_t{kAlignment});
}

inline void BlockPool::HeapFree(void* block) noexcept {
    if constexpr (kHeapAligned)
        ::operator delete(block);
    else
        ::operator delete(block, std::align_val_t{kAlignment});
}

inline void* BlockPool::Allocate(std::size_t size) {
    if (!Pooled(size)) return HeapAllocate(size);
    FreeBlock*& head = free_[ClassOf(size)];
    if (!head) return Carve(ClassOf(size));
    FreeBlock* block = head;
    head = block->next;
    return block;
}

inline void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (!Pooled(size)) {
        HeapFree(block);
        return;
    }
    FreeBlock*& head = free_[ClassOf(size)];
    head = new (block) FreeBlock{head};
}

// Lets a standard container take its storage from a BlockPool.
template <typename T>
class PoolAllocator {
public:
    using value_type = T;
    explicit PoolAllocator(BlockPool& pool) noexcept : pool_(&pool) {}
    template <typename U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : pool_(&other.pool()) {}  // NOLINT: rebinding

    T* allocate(std::size_t n) { return static_cast<T*>(pool_->Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { pool_->Free(p, n * sizeof(T)); }
    BlockPool& pool() const { return *pool_; }
    template <typename U>
    bool operator==(const PoolAllocator<U>& other) const {
        return pool_ == &other.pool();
    }

private:
    static_assert(alignof(T) <= BlockPool::kAlignment);
    BlockPool* pool_;
};

template <typename T>
using PoolVector = std::vector<T, PoolAllocator<T>>;
