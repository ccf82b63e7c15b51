#include "platform/physics/PairCache.h"

PairCache::PairCache() : slots_(256, kEmpty), mask_(255), shift_(56) {}

// Whether a slot is kept is a coin toss for the branch predictor, so the loop has no
// branch on it: every key is written, and only the untouched ones advance the end.
void PairCache::CollectUntouched(uint32_t step, std::vector<uint64_t>& out) const {
    const uint64_t stamp = step & 0xffff;
    size_t end = out.size();
    out.resize(end + count_ + 1);
    for (uint64_t slot : slots_) {
        out[end] = slot >> 16;
        end += (slot != kEmpty) & ((slot & 0xffff) != stamp);
    }
    out.resize(end);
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
