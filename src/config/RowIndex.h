// The rows of a raw table: the distinct texts of its "Index" column in the order they
// first appear, each with the position of its last appearance (whose cells the row
// holds), found by text through an open-addressed table of row numbers. Costs a few
// bytes a row beyond the keys, which it shares with the column it was made from when
// no key repeats.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/CellColumn.h"

class RowIndex {
public:
    RowIndex() = default;
    // The distinct texts of `keys`; a text that repeats keeps its first place and
    // takes its last position as its source.
    static RowIndex Over(const CellColumn& keys);

    size_t size() const { return sources_.size(); }
    bool empty() const { return sources_.empty(); }
    // The key of each row in row order (a column as long as the index).
    const CellColumn& keys() const { return keys_; }
    std::string_view KeyAt(size_t row) const { return keys_[row]; }
    // Position, in the column the index was made from, of the cells the row holds.
    size_t SourceOf(size_t row) const { return sources_[row]; }
    // Row of the key, or size() when there is none.
    size_t IndexOf(std::string_view key) const;

private:
    static constexpr uint32_t kEmpty = 0;

    // The slot that holds the row whose key reads `key`, or the empty slot where it
    // would go. `keyOf` reads a row's key.
    template <typename KeyOf>
    size_t Probe(std::string_view key, KeyOf keyOf) const;
    template <typename KeyOf>
    void GrowIfFull(KeyOf keyOf);
    // Replaces the shared keys by one key per row, read at each row's source.
    void GatherKeys(const CellColumn& keys);

    CellColumn keys_;
    std::vector<uint32_t> sources_;
    // Row + 1 of each key, kEmpty where none; a power of two long, never over 3/4 full.
    std::vector<uint32_t> slots_;
};
