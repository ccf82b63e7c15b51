/*
 * Builds and searches a hash table from key text to row number, using linear probing. Over fills
 * it in one pass, reading keys through `sources_`, and sets `keys_` only at the end; IndexOf reads
 * `keys_`.
 */
#include "config/RowIndex.h"

#include <functional>

namespace {

constexpr size_t kFirstSlots = 16;

size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

RowIndex RowIndex::Over(const CellColumn& keys) {
    RowIndex index;
    // While it is built, a row's key is read at its source in `keys`.
    auto keyOf = [&](uint32_t row) { return keys[index.sources_[row]]; };
    for (size_t position = 0; position < keys.size(); ++position) {
        // Must run before Probe, which needs at least one empty slot to stop at.
        index.GrowIfFull(keyOf);
        size_t slot = index.Probe(keys[position], keyOf);
        if (index.slots_[slot] == kEmpty) {
            index.slots_[slot] = static_cast<uint32_t>(index.sources_.size() + 1);
            index.sources_.push_back(static_cast<uint32_t>(position));
        } else {
            // For keys A, B, A the sources go from 0, 1 to 2, 1: A stays row 0 but takes the later
            // cells.
            index.sources_[index.slots_[slot] - 1] = static_cast<uint32_t>(position);
        }
    }
    if (index.size() == keys.size())
        index.keys_ = keys;
    else
        index.GatherKeys(keys);
    return index;
}

size_t RowIndex::IndexOf(std::string_view key) const {
    if (slots_.empty()) return size();
    uint32_t entry = slots_[Probe(key, [this](uint32_t row) { return keys_[row]; })];
    return entry == kEmpty ? size() : entry - 1;
}

template <typename KeyOf>
size_t RowIndex::Probe(std::string_view key, KeyOf keyOf) const {
    size_t mask = slots_.size() - 1;
    for (size_t slot = HashOf(key) & mask;; slot = (slot + 1) & mask)
        if (slots_[slot] == kEmpty || keyOf(slots_[slot] - 1) == key) return slot;
}

template <typename KeyOf>
void RowIndex::GrowIfFull(KeyOf keyOf) {
    // With 16 slots the twelfth row still fits (48 <= 48); the thirteenth doubles them to 32.
    if ((size() + 1) * 4 <= slots_.size() * 3) return;
    std::vector<uint32_t> old = std::move(slots_);
    slots_.assign(old.empty() ? kFirstSlots : old.size() * 2, kEmpty);
    // A key's slot depends on the table length, so each entry is placed anew.
    for (uint32_t entry : old)
        if (entry != kEmpty) slots_[Probe(keyOf(entry - 1), keyOf)] = entry;
}

void RowIndex::GatherKeys(const CellColumn& keys) {
    keys_ = CellColumn();
    size_t bytes = 0;
    for (uint32_t source : sources_) bytes += keys[source].size();
    keys_.Reserve(sources_.size(), bytes);
    for (uint32_t source : sources_) keys_.Add(keys[source]);
}
