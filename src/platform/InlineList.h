// A short list of pointers or ids kept inside its owner: the first N need no memory of
// their own, more move to a block of the engine's pool. Most objects hold one or two
// components, so making one costs no separate block for its list. Not copyable: it may
// point into itself.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/BlockPool.h"

template <typename T, std::size_t N>
class InlineList {
    static_assert(std::is_trivially_copyable_v<T> && N > 0);

public:
    explicit InlineList(BlockPool& pool) : pool_(&pool) {}
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() {
        if (data_ != inline_) pool_->Free(data_, capacity_ * sizeof(T));
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }

    void push_back(T value) {
        if (size_ == capacity_) Grow();
        data_[size_++] = value;
    }
    // Removes every element equal to `value`; the others keep their order.
    void erase(const T& value) { size_ = static_cast<std::uint32_t>(std::remove(begin(), end(), value) - begin()); }

private:
    void Grow() {
        const std::uint32_t capacity = capacity_ * 2;
        T* bigger = static_cast<T*>(pool_->Allocate(capacity * sizeof(T)));
        std::copy(begin(), end(), bigger);
        if (data_ != inline_) pool_->Free(data_, capacity_ * sizeof(T));
        data_ = bigger;
        capacity_ = capacity;
    }

    BlockPool* pool_;
    T* data_ = inline_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
    T inline_[N];
};
