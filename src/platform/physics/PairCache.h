// The trigger overlaps of the last physics step, kept from step to step so that a step
// pays per pair it finds (one lookup) instead of sorting and diffing every pair: most
// pairs, an enemy inside a turret's range, last for many steps. Open addressing with
// linear probing over one 64-bit word per pair: the two collider numbers (24 bits each)
// and the low 16 bits of the number of the step that last found or kept it. A step that
// collects the pairs it did not find also stamps those its caller keeps (a pair whose
// colliders both stayed as they were stands without being looked for), so after such a
// step every remaining pair carries its stamp; with fewer than 32768 steps between two
// of them, 16 bits tell "found in this step" apart without ambiguity.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class PairCache {
public:
    // Pair members are collider numbers below this.
    static constexpr uint32_t kMaxMember = 1u << 24;
    // A pair of members a < b, as the physics world numbers them.
    static uint64_t Key(uint32_t a, uint32_t b) { return (uint64_t)a << 24 | b; }
    static uint32_t LowerOf(uint64_t key) { return static_cast<uint32_t>(key >> 24); }
    static uint32_t HigherOf(uint64_t key) { return static_cast<uint32_t>(key & (kMaxMember - 1)); }

    PairCache();

    // Marks the pair as found in step `step`; true when it was not in the cache (new).
    bool Touch(uint64_t key, uint32_t step) {
        uint64_t stamped = key << 16 | (step & 0xffff);
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            uint64_t& slot = slots_[i];
            if (slot >> 16 == key) {
                slot = stamped;
                return false;
            }
            if (slot != kEmpty) continue;
            slot = stamped;
            if (++count_ * 2 > slots_.size()) Grow();  // at most half full keeps probes short
            return true;
        }
    }
    // Marks the pair as found in step `step` when it is in the cache; false (and nothing
    // stored) when it is not.
    bool Refresh(uint64_t key, uint32_t step) {
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            uint64_t& slot = slots_[i];
            if (slot >> 16 == key) {
                slot = key << 16 | (step & 0xffff);
                return true;
            }
            if (slot == kEmpty) return false;
        }
    }
    // Most steps between two collections of untouched pairs, for the stamps to stay apart.
    static constexpr uint32_t kMostStepsBetweenCollections = 1u << 15;
    // Of the pairs not found in step `step`, stamps those for which keep(key) holds and
    // appends the others to `out` (in no particular order).
    template <typename Keep>
    void CollectUntouched(uint32_t step, Keep&& keep, std::vector<uint64_t>& out) {
        const uint64_t stamp = step & 0xffff;
        ListUnstamped(stamp);
        for (uint32_t i : unstamped_) {
            const uint64_t key = slots_[i] >> 16;
            if (keep(key))
                slots_[i] = key << 16 | stamp;
            else
                out.push_back(key);
        }
    }
    void Erase(uint64_t key);
    size_t size() const { return count_; }

private:
    static constexpr uint64_t kEmpty = UINT64_MAX;  // no pair: its lower member is below its higher
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
    // Fills unstamped_ with the slots holding a pair without this stamp.
    void ListUnstamped(uint64_t stamp);
    void Grow();

    std::vector<uint64_t> slots_;
    size_t mask_;
    int shift_;  // 64 - log2(slot count)
    size_t count_ = 0;
    std::vector<uint32_t> unstamped_;
};
