/*
 * Keeps the filing of colliders in grid columns up to date. File picks a list and a span from the
 * bounds, then either rewrites the entries in place or takes the proxy out with RemoveFrom and
 * puts it back with AddTo, which gets its columns from Obtain. Entries and filings point at each
 * other by position, so whatever moves an entry must also correct the seat that refers to it.
 * Columns are found through a dense table, or through the hash index when their rectangle is too
 * large.
 */
#include "platform/physics/BroadphaseGrid.h"

// Size, mask and shift belong together: 1024 slots are 2^10, so the top 64 - 54 = 10 bits pick the
// slot. The size must stay a power of two.
BroadphaseGrid::BroadphaseGrid(float cellSize)
    : cellSize_(cellSize), inverseCellSize_(1.0f / cellSize), index_(1024, kEmpty), indexMask_(1023), indexShift_(54) {}

// Fibonacci hashing: the top bits of the product depend on every bit of the key.
const uint32_t* BroadphaseGrid::Slot(uint64_t key) const {
    // Probes onward from the hashed slot, wrapping by the mask, and returns the key's slot or the
    // free one where it would go. The loop ends because Obtain keeps at least half of the slots
    // free.
    for (uint64_t h = (key * 0x9E3779B97F4A7C15ull) >> indexShift_;; ++h) {
        const uint32_t& slot = index_[h & indexMask_];
        if (slot == kEmpty || Key(columns_[slot].x, columns_[slot].z) == key) return &slot;
    }
}

uint32_t* BroadphaseGrid::Slot(uint64_t key) {
    return const_cast<uint32_t*>(static_cast<const BroadphaseGrid&>(*this).Slot(key));
}

void BroadphaseGrid::GrowIndex() {
    index_.assign(index_.size() * 2, kEmpty);
    indexMask_ = index_.size() - 1;
    --indexShift_;
    for (uint32_t i = 0; i < columns_.size(); ++i) *Slot(Key(columns_[i].x, columns_[i].z)) = i;
}

const BroadphaseGrid::Column* BroadphaseGrid::FindHashed(int x, int z) const {
    uint32_t slot = *Slot(Key(x, z));
    return slot == kEmpty ? nullptr : &columns_[slot];
}

uint32_t BroadphaseGrid::Obtain(int x, int z) {
    if (const Column* found = Find(x, z)) return static_cast<uint32_t>(found - columns_.data());
    // This pointer into index_ must be written before GrowIndex, which replaces the table. Column
    // 513 triggers the growth, as 2 * 513 exceeds 1024.
    uint32_t* slot = Slot(Key(x, z));
    uint32_t column = static_cast<uint32_t>(columns_.size());
    columns_.push_back(Column{{}, {}, x, z, {}, {kEmpty, kEmpty}});
    looseSolidLayers_.push_back(0);
    *slot = column;
    if (columns_.size() * 2 > index_.size()) GrowIndex();
    CellSpan grown = occupied_.x1 < occupied_.x0 ? CellSpan{x, z, x, z}
                                                 : CellSpan{std::min(occupied_.x0, x), std::min(occupied_.z0, z),
                                                            std::max(occupied_.x1, x), std::max(occupied_.z1, z)};
    if (grown == occupied_) {
        if (denseValid_) dense_[static_cast<size_t>(x - occupied_.x0) * denseDepth_ + static_cast<size_t>(z - occupied_.z0)] = column;
    } else {
        occupied_ = grown;
        RebuildDense();
    }
    return column;
}

// Runs when a column outside the rectangle appears: rarely, once the field is covered.
void BroadphaseGrid::RebuildDense() {
    // 256 by 256 columns still fit, 257 by 256 do not. The rectangle never shrinks, so a table
    // once given up is not built again.
    denseValid_ = occupied_.columnCount() <= kMaxDenseColumns;
    if (!denseValid_) {
        dense_.clear();
        return;
    }
    denseDepth_ = static_cast<size_t>(occupied_.z1 - occupied_.z0 + 1);
    dense_.assign(static_cast<size_t>(occupied_.columnCount()), kEmpty);
    for (uint32_t i = 0; i < columns_.size(); ++i)
        dense_[static_cast<size_t>(columns_[i].x - occupied_.x0) * denseDepth_ + static_cast<size_t>(columns_[i].z - occupied_.z0)] = i;
}

void BroadphaseGrid::AddTo(uint32_t proxy, Filing& filing, const Aabb& box, uint32_t layerBit) {
    const bool loose = IsLoose(filing.list);
    if (!loose) {
        filing.largeIndex = static_cast<uint32_t>(large_.size());
        large_.push_back(proxy);
        largeSeats_.emplace_back();
        largeBoxes_.push_back(box);
    }
    for (int x = filing.span.x0; x <= filing.span.x1; ++x)
        for (int z = filing.span.z0; z <= filing.span.z1; ++z) {
            // Obtain may reallocate columns_, so the column is held by index and looked up afresh.
            uint32_t column = Obtain(x, z);
            columns_[column].WithList(filing.list, [&](auto& list) {
                Seat seat{column, static_cast<uint32_t>(list.size())};
                if (loose)
                    filing.seat = seat;
                else
                    largeSeats_[filing.largeIndex].push_back(seat);
                list.push_back(std::decay_t<decltype(list)>::value_type::Of(box, proxy, filing.span));
            });
            if (loose) columns_[column].looseReach.Grow(box);
            if (filing.list == kLooseSolid) looseSolidLayers_[column] |= layerBit;
            if (IsTrigger(filing.list)) JoinTriggerColumns(column, loose);
        }
}

// The last proxy of each list takes the leaving one's place; its seat is updated.
// An emptied column stays (its storage is reused when something comes back); the field
// is bounded, so the columns are too.
void BroadphaseGrid::RemoveFrom(uint32_t proxy, Filing& filing) {
    for (const Seat& seat : SeatsOf(filing)) {
        Column& column = columns_[seat.column];
        uint32_t moved = 0;
        column.WithList(filing.list, [&](auto& list) {
            moved = list.back().proxy;
            list[seat.position] = list.back();
            list.pop_back();
        });
        // The reach and layer bits are reset only when their lists run empty. Until then they may
        // cover more than what is left, which costs a query extra reading but no hits.
        if (column.loose[0].empty() && column.loose[1].empty()) column.looseReach = {};
        if (column.loose[0].empty()) looseSolidLayers_[seat.column] = 0;
        bool looseOnes = IsLoose(filing.list);
        if (IsTrigger(filing.list) && !column.HasTriggers(looseOnes)) LeaveTriggerColumns(column, looseOnes);
        if (moved == proxy) continue;
        for (Seat& other : SeatsOf(filings_[moved]))
            if (other.column == seat.column) other.position = seat.position;
    }
    if (IsLoose(filing.list)) return;
    // The three large arrays share one order, so the last entry moves in all of them and its
    // filing learns the new index.
    const uint32_t at = filing.largeIndex;
    const uint32_t moved = large_.back();
    large_[at] = moved;
    largeSeats_[at] = std::move(largeSeats_.back());
    largeBoxes_[at] = largeBoxes_.back();
    filings_[moved].largeIndex = at;
    large_.pop_back();
    largeSeats_.pop_back();
    largeBoxes_.pop_back();
}

void BroadphaseGrid::JoinTriggerColumns(uint32_t column, bool looseOnes) {
    uint32_t& seat = columns_[column].triggerSeat[looseOnes];
    if (seat != kEmpty) return;
    seat = static_cast<uint32_t>(triggerColumns_[looseOnes].size());
    triggerColumns_[looseOnes].push_back(column);
}

void BroadphaseGrid::LeaveTriggerColumns(Column& column, bool looseOnes) {
    auto& list = triggerColumns_[looseOnes];
    uint32_t& seat = column.triggerSeat[looseOnes];
    uint32_t moved = list.back();
    list[seat] = moved;
    columns_[moved].triggerSeat[looseOnes] = seat;
    list.pop_back();
    // Comes last: when this column was itself the last in the list, the line that reseats the
    // moved one has just written its seat.
    seat = kEmpty;
}

void BroadphaseGrid::File(uint32_t proxy, const Aabb& box, bool trigger, int layer) {
    const uint32_t layerBit = 1u << layer;
    if (proxy >= filings_.size()) filings_.resize(proxy + 1);
    Filing& filing = filings_[proxy];
    glm::vec3 extent = box.max - box.min;
    bool loose = extent.x <= cellSize_ && extent.z <= cellSize_;
    // Relies on the order of ListKind: a small trigger gives kLooseSolid + 1 = kLooseTrigger.
    // Height plays no part: with cells of 4, a 4 by 4 footprint is loose and 3 by 5 is not.
    ListKind list = static_cast<ListKind>((loose ? kLooseSolid : kSolid) + (trigger ? 1 : 0));
    glm::vec3 centre = 0.5f * (box.min + box.max);
    CellSpan span = loose ? SpanOf(Aabb{centre, centre}) : SpanOf(box);
    if (loose) looseOverhang_ = std::max(looseOverhang_, 0.5f * std::max(extent.x, extent.z));
    if (filing.filed && filing.span == span && filing.list == list) {
        if (!loose) largeBoxes_[filing.largeIndex] = box;
        for (const Seat& seat : SeatsOf(filing)) {
            Column& column = columns_[seat.column];
            column.WithList(list, [&](auto& entries) { entries[seat.position].Rewrite(box); });
            if (loose) column.looseReach.Grow(box);
            if (list == kLooseSolid) looseSolidLayers_[seat.column] |= layerBit;
        }
        return;
    }
    // RemoveFrom finds the old seats through filing.list, so the new values may be stored only
    // after it.
    if (filing.filed) RemoveFrom(proxy, filing);
    filing.span = span;
    filing.list = list;
    filing.filed = true;
    AddTo(proxy, filing, box, layerBit);
}

void BroadphaseGrid::Unfile(uint32_t proxy) {
    if (proxy >= filings_.size() || !filings_[proxy].filed) return;
    // The flag is cleared afterwards because SeatsOf gives no seat for a loose proxy that is not
    // filed, and its entry would stay in the column.
    RemoveFrom(proxy, filings_[proxy]);
    filings_[proxy].filed = false;
}
