// Memory for the engine's big, randomly read tables (the pool's chunks, the handle
// slots), asked to be backed by large pages: with thousands of enemies every frame
// touches a few lines of each of many objects, and with small pages each of those is
// also a miss in the address translation cache. Without large pages it works the same.
#pragma once
#include <cstddef>
#include <new>

namespace large_pages {

inline constexpr std::size_t kPageBytes = 2 * 1024 * 1024;

// At least `bytes` (> 0), aligned to a large page when it spans one or more.
void* Allocate(std::size_t bytes);
void Free(void* block) noexcept;

// A standard allocator over Allocate for the blocks of a page or more; smaller blocks
// come from the ordinary heap (a small table must not cost a whole page).
template <typename T>
class Allocator {
public:
    using value_type = T;
    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kPageBytes) return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(Allocate(bytes));
    }
    void deallocate(T* block, std::size_t n) noexcept {
        if (n * sizeof(T) < kPageBytes) return ::operator delete(block);
        Free(block);
    }
    template <typename U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace large_pages
