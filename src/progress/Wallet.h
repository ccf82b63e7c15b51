// Paying and crediting the stored amounts (coins, energy) without wrapping. Prices and
// costs grow from stored levels that a long game or a hand edit can push far, so they are
// computed as 64-bit values; a price outside 0 ... INT_MAX can never be paid, and a credit
// saturates at the int limits the store keeps.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

#include "progress/PrefKeys.h"

namespace prefs {

// The int the store can keep that is nearest to `value`.
inline int SaturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// The int nearest to a real value (NaN counts as 0); truncation toward zero, as a cast.
inline int SaturateToInt(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// The 64-bit integer nearest to a real value (NaN counts as 0), truncated toward zero:
// for amounts worked out in floating point that may pass the int range.
inline std::int64_t SaturateToInt64(double value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (!(value == value)) return 0;
    if (value >= kTwoTo63) return INT64_MAX;
    if (value <= -kTwoTo63) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

// Whether a price or cost lies where a purchase may pay it.
inline bool IsPayable(std::int64_t price) { return price >= 0 && price <= INT_MAX; }

// Whether `key` holds at least `price`, and the price is payable at all.
inline bool CanPay(IntKey key, std::int64_t price) { return IsPayable(price) && key.Get() >= price; }

// Takes `price` from `key` when it can be paid; returns whether it was.
inline bool TryPay(IntKey key, std::int64_t price) {
    if (!CanPay(key, price)) return false;
    key.Set(static_cast<int>(key.Get() - price));
    return true;
}

// Adds `amount` (negative takes away) to `key`, saturating at the int limits.
inline void Credit(IntKey key, std::int64_t amount) {
    key.Set(SaturateToInt(static_cast<std::int64_t>(key.Get()) + amount));
}

}  // namespace prefs
