// The broadphase: a uniform grid of square columns over the ground plane (X and Z; the
// field is flat, so height is left to the bounds test). Small colliders, at most one
// column across, are filed loosely: in the one column that holds the centre of their
// bounds, which they overhang by at most half a column. Larger colliders are filed in
// every column their bounds cover. Triggers and solids are kept apart, so that only
// pairs with a trigger are listed. Colliders spanning more than kMaxColumns columns (the
// ground) are kept apart by the world and tested directly. Filing is incremental: a
// collider that stays in its columns only has its bounds rewritten there; the columns
// keep the bounds next to the ids, so the pair loops read memory in order. Small
// colliders keep only their bounds on the ground plane there (the pair and ray tests
// that follow check height), which halves what the loops over crowded columns read.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "platform/physics/Ray.h"
#include "platform/physics/Shape.h"

struct CellSpan {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // inclusive column range; empty by default
    bool operator==(const CellSpan&) const = default;
    long long columnCount() const { return (long long)(x1 - x0 + 1) * (z1 - z0 + 1); }
};

// Bounds on the ground plane; empty by default.
struct FlatBounds {
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY;
    static FlatBounds Of(const Aabb& box) { return {box.min.x, box.min.z, box.max.x, box.max.z}; }
    void Grow(const Aabb& box) {
        minX = std::min(minX, box.min.x), minZ = std::min(minZ, box.min.z);
        maxX = std::max(maxX, box.max.x), maxZ = std::max(maxZ, box.max.z);
    }
    bool Overlaps(const FlatBounds& o) const {
        return (minX <= o.maxX) & (o.minX <= maxX) & (minZ <= o.maxZ) & (o.minZ <= maxZ);
    }
};

// A large collider as filed in each column it covers.
struct GridEntry {
    Aabb box;  // its bounds as of the last filing
    uint32_t proxy;
    int x0, z0;  // low corner of its span, to list each pair of large colliders once
    static GridEntry Of(const Aabb& box, uint32_t proxy, const CellSpan& span) { return {box, proxy, span.x0, span.z0}; }
    void Rewrite(const Aabb& bounds) { box = bounds; }
};

// A small collider as filed in its one column. Its bounds are kept as (minX, minZ, -maxX,
// -maxZ), so that overlapping a query is four "less or equal" tests of the same
// direction, one vector comparison.
struct LooseEntry {
    float lowAndNegatedHigh[4];
    uint32_t proxy;
    static LooseEntry Of(const Aabb& box, uint32_t proxy, const CellSpan&) {
        return {{box.min.x, box.min.z, -box.max.x, -box.max.z}, proxy};
    }
    void Rewrite(const Aabb& box) { *this = Of(box, proxy, {}); }
    FlatBounds bounds() const {
        return {lowAndNegatedHigh[0], lowAndNegatedHigh[1], -lowAndNegatedHigh[2], -lowAndNegatedHigh[3]};
    }
};

class BroadphaseGrid {
public:
    static constexpr long long kMaxColumns = 1024;
    explicit BroadphaseGrid(float cellSize);

    float cellSize() const { return cellSize_; }
    CellSpan SpanOf(const Aabb& box) const {
        return {ColumnOf(box.min.x), ColumnOf(box.min.z), ColumnOf(box.max.x), ColumnOf(box.max.z)};
    }
    // Files `proxy` with its bounds and layer (moving it when it was filed before).
    void File(uint32_t proxy, const Aabb& box, bool trigger, int layer);
    void Unfile(uint32_t proxy);

    // Calls f(a, b) once for every pair of filed proxies whose bounds overlap, where at
    // least one is a trigger.
    template <typename F>
    void ForEachTriggerPair(F&& f) const;
    // Calls f(proxy) once for every filed solid whose bounds overlap `box` on the ground
    // plane (large ones: in all three axes), large ones first, in a fixed order. Small
    // solids are listed only from columns that hold one of the layers in `layers`.
    template <typename F>
    void ForEachSolidNear(const Aabb& box, uint32_t layers, F&& f) const;
    // Walks the columns the ray crosses up to maxDistance, nearest first; calls
    // visit(entries, distance at which the ray leaves the column) for each list of
    // entries (a span of GridEntry or of LooseEntry) that may reach into the column, and
    // stops after a column for which it last returned false.
    template <typename F>
    void WalkRay(const Ray& ray, float maxDistance, F&& visit) const;

private:
    enum ListKind : uint8_t { kSolid, kTrigger, kLooseSolid, kLooseTrigger };
    // What a query for small colliders reads fills the first cache line.
    struct alignas(64) Column {
        // Holds every loose entry's bounds since the column last had none, so that
        // queries skip neighbours whose small colliders cannot reach them.
        FlatBounds looseReach;
        std::vector<LooseEntry> loose[2];  // solids, triggers
        int x, z;
        std::vector<GridEntry> large[2];   // solids, triggers
        // Position in triggerColumns_[0] (with large triggers) and [1] (with small ones),
        // kEmpty when it has none of that kind.
        uint32_t triggerSeat[2];
        bool HasTriggers(bool looseOnes) const { return looseOnes ? !loose[1].empty() : !large[1].empty(); }
        // Calls f(list) with the list of that kind.
        template <typename F>
        void WithList(ListKind kind, F&& f) {
            if (IsLoose(kind))
                f(loose[IsTrigger(kind)]);
            else
                f(large[IsTrigger(kind)]);
        }
    };
    // Where a filed proxy sits: its column and its position in that column's list, so
    // that leaving a crowded column costs no search.
    struct Seat {
        uint32_t column;
        uint32_t position;
    };
    // Kept small (32 bytes): every moving collider's filing is read each step. A small
    // collider's one seat is here; a large one's seats and bounds sit with large_.
    struct Filing {
        CellSpan span;
        Seat seat{};
        uint32_t largeIndex = 0;  // position in large_ when not loose
        ListKind list = kSolid;
        bool filed = false;
    };
    std::span<Seat> SeatsOf(Filing& filing) {
        if (!IsLoose(filing.list)) return largeSeats_[filing.largeIndex];
        return std::span<Seat>(&filing.seat, filing.filed ? 1 : 0);
    }
    static constexpr uint32_t kEmpty = UINT32_MAX;
    static bool IsLoose(ListKind list) { return list >= kLooseSolid; }
    static bool IsTrigger(ListKind list) { return list == kTrigger || list == kLooseTrigger; }
    static uint64_t Key(int x, int z) { return (uint64_t)(uint32_t)x << 32 | (uint32_t)z; }
    int ColumnOf(float v) const {
        float c = std::clamp(v * inverseCellSize_, -1e9f, 1e9f);
        int i = static_cast<int>(c);
        return i - (static_cast<float>(i) > c);  // floor
    }
    // The columns whose loose colliders may overlap `box`: those as far as the largest
    // overhang of a loose collider so far (with a little slack for rounding) away.
    CellSpan LooseSpanOf(const FlatBounds& box) const {
        float reach = std::min(0.5f * cellSize_, looseOverhang_ + 0.01f * cellSize_);
        return {ColumnOf(box.minX - reach), ColumnOf(box.minZ - reach), ColumnOf(box.maxX + reach),
                ColumnOf(box.maxZ + reach)};
    }
    // Open addressing: columns are never removed, and this lookup is on every refiling.
    const uint32_t* Slot(uint64_t key) const;
    uint32_t* Slot(uint64_t key);
    void GrowIndex();
    // While the columns ever used fit in a rectangle of at most kMaxDenseColumns (a
    // battlefield does), lookups index a table over that rectangle instead of hashing.
    static constexpr long long kMaxDenseColumns = 1 << 16;
    void RebuildDense();
    const Column* Find(int x, int z) const {
        if (!denseValid_) return FindHashed(x, z);
        if (x < occupied_.x0 || x > occupied_.x1 || z < occupied_.z0 || z > occupied_.z1) return nullptr;
        uint32_t c = dense_[static_cast<size_t>(x - occupied_.x0) * denseDepth_ + static_cast<size_t>(z - occupied_.z0)];
        return c == kEmpty ? nullptr : &columns_[c];
    }
    const Column* FindHashed(int x, int z) const;
    uint32_t Obtain(int x, int z);
    void AddTo(uint32_t proxy, Filing& filing, const Aabb& box, uint32_t layerBit);
    void RemoveFrom(uint32_t proxy, Filing& filing);
    void JoinTriggerColumns(uint32_t column, bool looseOnes);
    void LeaveTriggerColumns(Column& column, bool looseOnes);
    template <typename F>
    void ForEachColumn(const CellSpan& span, F&& f) const;
    // Calls f(column) for the columns whose loose colliders may overlap `box`.
    template <typename F>
    void ForEachLooseColumn(const FlatBounds& box, F&& f) const;
    template <typename F>
    static void ForEachOverlapping(const FlatBounds& box, const std::vector<LooseEntry>& entries, uint32_t from, F&& f);
    template <typename F>
    void PairsOfLarge(size_t largeIndex, F&& f) const;
    template <typename F>
    void PairsOfLooseTrigger(const LooseEntry& trigger, F&& f) const;

    float cellSize_;
    float inverseCellSize_;
    std::vector<uint32_t> index_;  // column index per hash slot, kEmpty when free
    uint64_t indexMask_ = 0;
    int indexShift_ = 0;  // 64 - log2(index size)
    std::vector<Column> columns_;
    // Per column: the layers (one bit each) of every small solid filed there since it
    // last had none, so that a sweep skips a crowd it cannot hit. Apart from the
    // columns, which keep their two cache lines.
    std::vector<uint32_t> looseSolidLayers_;
    std::vector<Filing> filings_;
    std::vector<uint32_t> large_;  // filed proxies that are not loose
    std::vector<std::vector<Seat>> largeSeats_;  // per entry of large_
    std::vector<Aabb> largeBoxes_;               // per entry of large_: bounds as of the last filing
    std::vector<uint32_t> triggerColumns_[2];  // the columns holding large / small triggers, where pairs start
    float looseOverhang_ = 0.0f;   // largest half width of a loose collider ever filed
    CellSpan occupied_;            // every column ever used lies inside
    std::vector<uint32_t> dense_;  // column index per column of occupied_, x-major; kEmpty when none
    size_t denseDepth_ = 0;        // columns of occupied_ along z
    bool denseValid_ = false;
};

template <typename F>
void BroadphaseGrid::ForEachColumn(const CellSpan& span, F&& f) const {
    for (int x = span.x0; x <= span.x1; ++x)
        for (int z = span.z0; z <= span.z1; ++z)
            if (const Column* column = Find(x, z)) f(*column);
}

template <typename F>
void BroadphaseGrid::ForEachLooseColumn(const FlatBounds& box, F&& f) const {
    ForEachColumn(LooseSpanOf(box), [&](const Column& column) {
        if (column.looseReach.Overlaps(box)) f(column);
    });
}

// Calls f(proxy) for the entries from proxy `from` on whose bounds overlap `box`, in order. The
// answers are hard to predict, so hits are gathered without a branch per entry.
template <typename F>
void BroadphaseGrid::ForEachOverlapping(const FlatBounds& box, const std::vector<LooseEntry>& entries, uint32_t from,
                                        F&& f) {
    constexpr size_t kBatch = 32;
    uint32_t hits[kBatch];
    size_t count = 0;
    // An entry overlaps when each of its four numbers is at most the query's.
#if defined(__SSE__)
    const __m128 query = _mm_setr_ps(box.maxX, box.maxZ, -box.minX, -box.minZ);
    auto overlaps = [query](const LooseEntry& e) {
        return _mm_movemask_ps(_mm_cmple_ps(_mm_loadu_ps(e.lowAndNegatedHigh), query)) == 0xf;
    };
#else
    const float q0 = box.maxX, q1 = box.maxZ, q2 = -box.minX, q3 = -box.minZ;
    auto overlaps = [=](const LooseEntry& e) {
        const float* v = e.lowAndNegatedHigh;
        return (v[0] <= q0) & (v[1] <= q1) & (v[2] <= q2) & (v[3] <= q3);
    };
#endif
    for (const LooseEntry& e : entries) {
        hits[count] = e.proxy;
        count += (e.proxy >= from) & overlaps(e);
        if (count == kBatch) {
            for (uint32_t hit : hits) f(hit);
            count = 0;
        }
    }
    for (size_t i = 0; i < count; ++i) f(hits[i]);
}

// A large collider against the loose ones near it (solids only when it is a trigger).
template <typename F>
void BroadphaseGrid::PairsOfLarge(size_t largeIndex, F&& f) const {
    const uint32_t proxy = large_[largeIndex];
    bool trigger = IsTrigger(filings_[proxy].list);
    FlatBounds flat = FlatBounds::Of(largeBoxes_[largeIndex]);
    auto pair = [&](uint32_t other) { f(proxy, other); };
    ForEachLooseColumn(flat, [&](const Column& column) {
        ForEachOverlapping(flat, column.loose[1], 0, pair);
        if (trigger) ForEachOverlapping(flat, column.loose[0], 0, pair);
    });
}

// A loose trigger against the loose colliders near it; two loose triggers pair once.
template <typename F>
void BroadphaseGrid::PairsOfLooseTrigger(const LooseEntry& trigger, F&& f) const {
    auto pair = [&](uint32_t other) { f(trigger.proxy, other); };
    FlatBounds bounds = trigger.bounds();
    ForEachLooseColumn(bounds, [&](const Column& column) {
        ForEachOverlapping(bounds, column.loose[0], 0, pair);
        ForEachOverlapping(bounds, column.loose[1], trigger.proxy + 1, pair);
    });
}

template <typename F>
void BroadphaseGrid::ForEachTriggerPair(F&& f) const {
    // Large with large: by the one column at the low corner of the two spans' overlap.
    auto listed = [](const Column& column, const GridEntry& a, const GridEntry& b) {
        // Bitwise, not short-circuit: one hard-to-predict branch instead of several.
        return (column.x == std::max(a.x0, b.x0)) & (column.z == std::max(a.z0, b.z0)) & a.box.Overlaps(b.box);
    };
    for (uint32_t index : triggerColumns_[0]) {
        const Column& column = columns_[index];
        const auto& triggers = column.large[1];
        for (size_t i = 0; i < triggers.size(); ++i) {
            for (size_t j = i + 1; j < triggers.size(); ++j)
                if (listed(column, triggers[i], triggers[j])) f(triggers[i].proxy, triggers[j].proxy);
            for (const GridEntry& b : column.large[0])
                if (listed(column, triggers[i], b)) f(triggers[i].proxy, b.proxy);
        }
    }
    for (uint32_t index : triggerColumns_[1])
        for (const LooseEntry& t : columns_[index].loose[1]) PairsOfLooseTrigger(t, f);
    for (size_t i = 0; i < large_.size(); ++i) PairsOfLarge(i, f);
}

template <typename F>
void BroadphaseGrid::ForEachSolidNear(const Aabb& box, uint32_t layers, F&& f) const {
    // A large collider is listed in the first of its columns that the query covers.
    const CellSpan span = SpanOf(box);
    ForEachColumn(span, [&](const Column& column) {
        for (const GridEntry& e : column.large[0])
            if ((column.x == std::max(e.x0, span.x0)) & (column.z == std::max(e.z0, span.z0)) & e.box.Overlaps(box))
                f(e.proxy);
    });
    const FlatBounds flat = FlatBounds::Of(box);
    ForEachLooseColumn(flat, [&](const Column& column) {
        if (looseSolidLayers_[static_cast<size_t>(&column - columns_.data())] & layers)
            ForEachOverlapping(flat, column.loose[0], 0, f);
    });
}

template <typename F>
void BroadphaseGrid::WalkRay(const Ray& ray, float maxDistance, F&& visit) const {
    if (occupied_.x1 < occupied_.x0) return;
    // Clip the ray to the columns ever used, grown by the overhang of loose colliders.
    float lo[2] = {(occupied_.x0 - 1) * cellSize_, (occupied_.z0 - 1) * cellSize_};
    float hi[2] = {(occupied_.x1 + 2) * cellSize_, (occupied_.z1 + 2) * cellSize_};
    int first[2] = {occupied_.x0 - 1, occupied_.z0 - 1}, last[2] = {occupied_.x1 + 1, occupied_.z1 + 1};
    float o[2] = {ray.origin.x, ray.origin.z};
    float d[2] = {ray.direction.x, ray.direction.z};
    float tEnter = 0.0f, tExit = maxDistance;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis], t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
    }
    if (tEnter > tExit) return;
    int cell[2], step[2], seenAt[2][2] = {}, seenCount = 0;
    float tNext[2], tDelta[2];
    for (int axis = 0; axis < 2; ++axis) {
        float at = o[axis] + d[axis] * tEnter;
        cell[axis] = std::clamp(ColumnOf(at), first[axis], last[axis]);
        step[axis] = d[axis] > 0 ? 1 : -1;
        if (std::abs(d[axis]) < 1e-12f) {
            tNext[axis] = tDelta[axis] = INFINITY;
            continue;
        }
        float boundary = (cell[axis] + (d[axis] > 0 ? 1 : 0)) * cellSize_;
        tNext[axis] = (boundary - o[axis]) / d[axis];
        tDelta[axis] = cellSize_ / std::abs(d[axis]);
    }
    for (;;) {
        int axis = tNext[0] < tNext[1] ? 0 : 1;
        float leave = std::min(tNext[axis], tExit);
        // Every list that may reach into this column is visited before the last answer
        // (which only changes from "go on" to "stop") is taken.
        bool go = true;
        if (const Column* column = Find(cell[0], cell[1]))
            for (const auto& list : column->large) go = visit(std::span<const GridEntry>(list), leave);
        // Loose colliders overhang into this column from its neighbours; those the last
        // two columns' neighbourhoods held have been visited already.
        for (int x = cell[0] - 1; x <= cell[0] + 1; ++x)
            for (int z = cell[1] - 1; z <= cell[1] + 1; ++z) {
                bool seen = false;
                for (int k = 0; k < seenCount; ++k) seen |= std::abs(x - seenAt[k][0]) <= 1 && std::abs(z - seenAt[k][1]) <= 1;
                const Column* column = seen ? nullptr : Find(x, z);
                if (!column) continue;
                for (const auto& list : column->loose) go = visit(std::span<const LooseEntry>(list), leave);
            }
        seenAt[1][0] = seenAt[0][0], seenAt[1][1] = seenAt[0][1];
        seenAt[0][0] = cell[0], seenAt[0][1] = cell[1];
        seenCount = std::min(seenCount + 1, 2);
        if (!go || leave >= tExit) return;
        cell[axis] += step[axis];
        if (cell[axis] < first[axis] || cell[axis] > last[axis]) return;
        tNext[axis] += tDelta[axis];
    }
}
