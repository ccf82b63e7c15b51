#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "platform/physics/PairCache.h"

// Random steps of finding and forgetting pairs, checked against a plain set: lookups
// must survive erasures in the middle of probe runs, wrap-around and growth.
TEST(PairCache, AgreesWithASetOverManySteps) {
    PairCache cache;
    std::set<uint64_t> expected;
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> pair(0, 3000);
    for (uint32_t step = 1; step <= 200; ++step) {
        std::set<uint64_t> found;
        for (int i = 0; i < 400; ++i) found.insert(PairCache::Key(pair(rng), pair(rng)));
        for (uint64_t key : found) EXPECT_EQ(cache.Touch(key, step), !expected.count(key)) << key;
        std::vector<uint64_t> untouched;
        cache.CollectUntouched(step, untouched);
        std::sort(untouched.begin(), untouched.end());
        std::vector<uint64_t> gone;
        std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(), std::back_inserter(gone));
        ASSERT_EQ(untouched, gone) << "step " << step;
        for (uint64_t key : untouched) cache.Erase(key);
        expected = found;
        ASSERT_EQ(cache.size(), expected.size());
    }
    cache.Erase(12345);  // not there: nothing changes
    EXPECT_EQ(cache.size(), expected.size());
}
