// The engine's block pool: live blocks never overlap, whatever mix of sizes is asked for
// and freed, and every block is aligned for any component.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "platform/BlockPool.h"
#include "platform/LargePages.h"

namespace {

struct LiveBlock {
    unsigned char* bytes;
    size_t size;
    unsigned char fill;
};

bool StillFilled(const LiveBlock& b) {
    for (size_t i = 0; i < b.size; ++i)
        if (b.bytes[i] != b.fill) return false;
    return true;
}

TEST(BlockPool, LiveBlocksKeepTheirContentsThroughReuse) {
    BlockPool pool;
    std::mt19937 rng(3);
    std::vector<LiveBlock> live;
    auto allocate = [&] {
        size_t size = 1 + rng() % 600;  // pooled sizes and larger ones from the heap
        auto* bytes = static_cast<unsigned char*>(pool.Allocate(size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % BlockPool::kAlignment, 0u) << size;
        auto fill = static_cast<unsigned char>(rng());
        std::memset(bytes, fill, size);
        live.push_back({bytes, size, fill});
    };
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 300; ++i) allocate();
        std::shuffle(live.begin(), live.end(), rng);
        for (size_t keep = live.size() / 2; live.size() > keep; live.pop_back()) {
            ASSERT_TRUE(StillFilled(live.back())) << "round " << round << ", size " << live.back().size;
            pool.Free(live.back().bytes, live.back().size);
        }
    }
    for (const LiveBlock& b : live) {
        EXPECT_TRUE(StillFilled(b)) << "size " << b.size;
        pool.Free(b.bytes, b.size);
    }
}

// A crowd's worth of blocks fills several chunks: the blocks cut at a chunk's end and
// at the next one's start stay apart and keep what was written into them.
TEST(BlockPool, BlocksOfSeveralChunksStayApart) {
    BlockPool pool;
    std::vector<LiveBlock> live;
    const size_t count = 3 * large_pages::kPageBytes / 200;  // the size of a chunk
    for (size_t i = 0; i < count; ++i) {
        const size_t size = 180 + i % 40;
        auto* bytes = static_cast<unsigned char*>(pool.Allocate(size));
        const auto fill = static_cast<unsigned char>(i);
        std::memset(bytes, fill, size);
        live.push_back({bytes, size, fill});
    }
    for (const LiveBlock& b : live) {
        ASSERT_TRUE(StillFilled(b)) << "size " << b.size;
        pool.Free(b.bytes, b.size);
    }
}

// The handle tables grow from a few entries to more than a large page: what they hold
// survives each move, and once they span a page they start on one.
TEST(LargePages, AVectorKeepsItsContentsAsItGrowsOntoLargePages) {
    std::vector<uint64_t, large_pages::Allocator<uint64_t>> table;
    const size_t entries = 3 * large_pages::kPageBytes / sizeof(uint64_t);
    for (uint64_t i = 0; i < entries; ++i) table.push_back(i * 7);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table.data()) % large_pages::kPageBytes, 0u);
    for (uint64_t i = 0; i < entries; i += 4099) ASSERT_EQ(table[i], i * 7) << i;
    table.resize(10);
    table.shrink_to_fit();
    EXPECT_EQ(table.back(), 63u);
}

}  // namespace
