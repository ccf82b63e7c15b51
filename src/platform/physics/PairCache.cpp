#include "platform/physics/PairCache.h"

PairCache::PairCache() : slots_(256, kEmpty), mask_(255), shift_(56) {}

// Whether a slot is listed is a coin toss for the branch predictor (half of them are
// empty), so the loop has no branch on it: every slot is written, and only the listed
// ones advance the end.
void PairCache::ListUnstamped(uint64_t stamp) {
    unstamped_.resize(count_ + 1);
    size_t end = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const uint64_t slot = slots_[i];
        unstamped_[end] = static_cast<uint32_t>(i);
        end += (slot != kEmpty) & ((slot & 0xffff) != stamp);
    }
    unstamped_.resize(end);
}

// Backward-shift deletion: later members of the probe run move up so that no lookup
// stops early at the emptied slot.
void PairCache::Erase(uint64_t key) {
    size_t hole = Home(key);
    while (slots_[hole] >> 16 != key) {
        if (slots_[hole] == kEmpty) return;
        hole = (hole + 1) & mask_;
    }
    for (size_t i = (hole + 1) & mask_; slots_[i] != kEmpty; i = (i + 1) & mask_) {
        size_t home = Home(slots_[i] >> 16);
        // The member at i may fill the hole unless its home lies after the hole, up to i.
        bool homeBetween = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (homeBetween) continue;
        slots_[hole] = slots_[i];
        hole = i;
    }
    slots_[hole] = kEmpty;
    --count_;
}

void PairCache::Grow() {
    std::vector<uint64_t> old(slots_.size() * 2, kEmpty);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    --shift_;
    for (uint64_t slot : old)
        if (slot != kEmpty) {
            size_t i = Home(slot >> 16);
            while (slots_[i] != kEmpty) i = (i + 1) & mask_;
            slots_[i] = slot;
        }
}
