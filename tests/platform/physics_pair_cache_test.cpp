#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "platform/physics/PairCache.h"

// Random steps of finding, keeping and forgetting pairs, checked against a plain set:
// lookups must survive erasures in the middle of probe runs, wrap-around and growth, and
// a kept pair stays (found or refreshed later like any other) without being reported.
TEST(PairCache, AgreesWithASetOverManySteps) {
    PairCache cache;
    std::set<uint64_t> expected;
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> pair(0, 3000);
    for (uint32_t step = 1; step <= 200; ++step) {
        std::set<uint64_t> found;
        for (int i = 0; i < 400; ++i) found.insert(PairCache::Key(pair(rng), pair(rng)));
        for (uint64_t key : found) EXPECT_EQ(cache.Touch(key, step), !expected.count(key)) << key;
        for (uint64_t key : expected)
            if (key % 7 == 0 && !found.count(key)) {
                EXPECT_TRUE(cache.Refresh(key, step));
            }
        // In odd steps a third of the pairs not found are kept.
        auto keep = [step](uint64_t key) { return step % 2 == 1 && key % 3 == 0; };
        std::vector<uint64_t> untouched;
        cache.CollectUntouched(step, keep, untouched);
        std::sort(untouched.begin(), untouched.end());
        std::vector<uint64_t> gone;
        for (uint64_t key : expected)
            if (!found.count(key) && key % 7 != 0 && !keep(key)) gone.push_back(key);
        ASSERT_EQ(untouched, gone) << "step " << step;
        for (uint64_t key : untouched) cache.Erase(key);
        for (uint64_t key : gone) expected.erase(key);
        expected.insert(found.begin(), found.end());
        ASSERT_EQ(cache.size(), expected.size());
    }
    cache.Erase(12345);  // not there: nothing changes
    EXPECT_EQ(cache.size(), expected.size());
}
