#include "platform/physics/PairCache.h"

PairCache::PairCache() : slots_(256), mask_(255), shift_(56) {}

// Whether a slot is kept is a coin toss for the branch predictor, so the loop has no
// branch on it: every key is written, and only the untouched ones advance the end.
void PairCache::CollectUntouched(uint32_t step, std::vector<uint64_t>& out) const {
    size_t end = out.size();
    out.resize(end + count_ + 1);
    for (const Slot& slot : slots_) {
        out[end] = slot.key;
        end += (slot.key != kEmpty) & (slot.step != step);
    }
    out.resize(end);
}

// Backward-shift deletion: later members of the probe run move up so that no lookup
// stops early at the emptied slot.
void PairCache::Erase(uint64_t key) {
    size_t hole = Home(key);
    while (slots_[hole].key != key) {
        if (slots_[hole].key == kEmpty) return;
        hole = (hole + 1) & mask_;
    }
    for (size_t i = (hole + 1) & mask_; slots_[i].key != kEmpty; i = (i + 1) & mask_) {
        size_t home = Home(slots_[i].key);
        // The member at i may fill the hole unless its home lies after the hole, up to i.
        bool homeBetween = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (homeBetween) continue;
        slots_[hole] = slots_[i];
        hole = i;
    }
    slots_[hole] = Slot{};
    --count_;
}

void PairCache::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    --shift_;
    for (const Slot& slot : old)
        if (slot.key != kEmpty) {
            size_t i = Home(slot.key);
            while (slots_[i].key != kEmpty) i = (i + 1) & mask_;
            slots_[i] = slot;
        }
}
