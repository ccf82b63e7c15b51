// Paying and crediting the stored amounts at the int limits: what saturates, what a
// purse can pay, and that a refused payment leaves the purse as it was.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Engine.h"
#include "progress/Wallet.h"

namespace {

constexpr std::int64_t kMax = INT_MAX;
constexpr std::int64_t kMin = INT_MIN;

TEST(WalletTest, SaturatingKeepsValuesInsideTheIntRangeAndStopsTheRestAtItsEnds) {
    EXPECT_EQ(prefs::SaturateToInt(std::int64_t{-7}), -7);
    EXPECT_EQ(prefs::SaturateToInt(kMax), INT_MAX);
    EXPECT_EQ(prefs::SaturateToInt(kMax + 1), INT_MAX);
    EXPECT_EQ(prefs::SaturateToInt(kMin), INT_MIN);
    EXPECT_EQ(prefs::SaturateToInt(kMin - 1), INT_MIN);

    EXPECT_EQ(prefs::SaturateToInt(-2.7), -2) << "truncated toward zero, as a cast";
    EXPECT_EQ(prefs::SaturateToInt(2147483646.9), 2147483646);
    EXPECT_EQ(prefs::SaturateToInt(3e9), INT_MAX);
    EXPECT_EQ(prefs::SaturateToInt(-3e9), INT_MIN);
    EXPECT_EQ(prefs::SaturateToInt(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(prefs::SaturateToInt(std::nan("")), 0);

    EXPECT_EQ(prefs::SaturateToInt64(3e9), 3000000000);
    EXPECT_EQ(prefs::SaturateToInt64(-2.5e9), -2500000000);
    EXPECT_EQ(prefs::SaturateToInt64(1e19), INT64_MAX);
    EXPECT_EQ(prefs::SaturateToInt64(-1e19), INT64_MIN);
    EXPECT_EQ(prefs::SaturateToInt64(std::nan("")), 0);
}

TEST(WalletTest, OnlyPricesFromZeroToTheIntMaximumArePayable) {
    EXPECT_FALSE(prefs::IsPayable(-1));
    EXPECT_TRUE(prefs::IsPayable(0));
    EXPECT_TRUE(prefs::IsPayable(kMax));
    EXPECT_FALSE(prefs::IsPayable(kMax + 1));
    EXPECT_FALSE(prefs::IsPayable(kMin));
}

// Each payment from a purse: whether it is paid, and what the purse holds afterwards.
TEST(WalletTest, APaymentIsTakenOnlyWhenThePurseHoldsAPayablePrice) {
    struct Case {
        int purse;
        std::int64_t price;
        bool paid;
        int after;
    };
    const Case cases[] = {
        {500, 500, true, 0},      {500, 501, false, 500},
        {INT_MAX, kMax, true, 0}, {INT_MAX, kMax + 1, false, INT_MAX},  // the price that used to wrap to INT_MIN
        {0, kMin, false, 0},                                            // a negative price never pays the player
        {100, -1, false, 100},    {-50, 0, false, -50},  // a purse edited below zero cannot even pay nothing
        {0, 0, true, 0},
    };
    Engine engine;
    for (const Case& c : cases) {
        prefs::Coin.Set(c.purse);
        EXPECT_EQ(prefs::TryPay(prefs::Coin, c.price), c.paid) << c.purse << " paying " << c.price;
        EXPECT_EQ(prefs::Coin.Get(), c.after) << c.purse << " paying " << c.price;
    }
}

TEST(WalletTest, ACreditStopsAtTheIntLimitsAndStartsFromTheKeysDefault) {
    Engine engine;
    prefs::Energy.Set(INT_MAX - 3);
    prefs::Credit(prefs::Energy, 10);
    EXPECT_EQ(prefs::Energy.Get(), INT_MAX);
    prefs::Credit(prefs::Energy, kMax);
    EXPECT_EQ(prefs::Energy.Get(), INT_MAX);

    prefs::Coin.Set(INT_MIN + 1);
    prefs::Credit(prefs::Coin, -10);
    EXPECT_EQ(prefs::Coin.Get(), INT_MIN);

    prefs::Credit(prefs::MyHP, 1000);
    EXPECT_EQ(prefs::MyHP.Get(), 6000) << "a missing key counts as its default";
}

}  // namespace
