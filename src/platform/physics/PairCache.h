// The trigger overlaps of the last physics step, kept from step to step so that a step
// pays per pair it finds (one lookup) instead of sorting and diffing every pair: most
// pairs, an enemy inside a turret's range, last for many steps. Open addressing with
// linear probing; each pair carries the number of the step that last found it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class PairCache {
public:
    PairCache();

    // Marks the pair as found in step `step`; true when it was not in the cache (new).
    bool Touch(uint64_t key, uint32_t step) {
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.key == key) {
                slot.step = step;
                return false;
            }
            if (slot.key != kEmpty) continue;
            slot = {key, step};
            if (++count_ * 2 > slots_.size()) Grow();  // at most half full keeps probes short
            return true;
        }
    }
    // Appends the pairs not found in step `step` to `out` (in no particular order).
    void CollectUntouched(uint32_t step, std::vector<uint64_t>& out) const;
    void Erase(uint64_t key);
    size_t size() const { return count_; }

private:
    static constexpr uint64_t kEmpty = UINT64_MAX;  // no pair key: its lower index is below its higher
    struct Slot {
        uint64_t key = kEmpty;
        uint32_t step = 0;
    };
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
    void Grow();

    std::vector<Slot> slots_;
    size_t mask_;
    int shift_;  // 64 - log2(slot count)
    size_t count_ = 0;
};
