// The broadphase: a uniform grid of square columns over the ground plane (X and Z; the
// field is flat, so height is left to the bounds test). Each collider is filed in every
// column its bounds cover, triggers and solids apart, so that only pairs with a trigger
// are listed. Colliders spanning more than kMaxColumns columns (the ground) are kept
// apart by the world and tested directly. Filing is incremental: a collider that stays
// within the same columns costs nothing.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/physics/Ray.h"
#include "platform/physics/Shape.h"

struct CellSpan {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // inclusive column range; empty by default
    bool operator==(const CellSpan&) const = default;
    long long columnCount() const { return (long long)(x1 - x0 + 1) * (z1 - z0 + 1); }
};

class BroadphaseGrid {
public:
    static constexpr long long kMaxColumns = 1024;
    explicit BroadphaseGrid(float cellSize);

    float cellSize() const { return cellSize_; }
    CellSpan SpanOf(const Aabb& box) const;
    // Files `proxy` under `span` (moving it when it was filed before).
    void File(uint32_t proxy, const CellSpan& span, bool trigger);
    void Unfile(uint32_t proxy);
    bool IsFiled(uint32_t proxy) const { return proxy < filings_.size() && filings_[proxy].filed; }

    // Calls f(a, b) once for every pair of filed proxies that share a column, where at
    // least one is a trigger.
    template <typename F>
    void ForEachTriggerPair(F&& f) const;
    // Calls f(proxy) for the proxies filed in the columns of `span` (a proxy may repeat).
    template <typename F>
    void ForEachInSpan(const CellSpan& span, F&& f) const;
    // Walks the columns the ray crosses up to maxDistance, nearest first; calls
    // visit(solids, triggers, distance at which the ray leaves the column) for each
    // column that holds proxies and stops when it returns false.
    template <typename F>
    void WalkRay(const Ray& ray, float maxDistance, F&& visit) const;

private:
    struct Column {
        int x, z;
        std::vector<uint32_t> triggers;
        std::vector<uint32_t> solids;
    };
    struct Filing {
        CellSpan span;
        bool trigger = false;
        bool filed = false;
    };
    static uint64_t Key(int x, int z) { return (uint64_t)(uint32_t)x << 32 | (uint32_t)z; }
    const Column* Find(int x, int z) const;
    Column& Obtain(int x, int z);
    void AddTo(uint32_t proxy, const CellSpan& span, bool trigger);
    void RemoveFrom(uint32_t proxy, const CellSpan& span, bool trigger);
    bool OwnsPair(const Column& column, uint32_t a, uint32_t b) const;

    float cellSize_;
    std::unordered_map<uint64_t, uint32_t> index_;
    std::vector<Column> columns_;
    std::vector<Filing> filings_;
    CellSpan occupied_;  // every column ever used lies inside
};

// The pair is listed by the one column at the low corner of the two spans' overlap.
inline bool BroadphaseGrid::OwnsPair(const Column& column, uint32_t a, uint32_t b) const {
    const CellSpan& sa = filings_[a].span;
    const CellSpan& sb = filings_[b].span;
    return column.x == (sa.x0 > sb.x0 ? sa.x0 : sb.x0) && column.z == (sa.z0 > sb.z0 ? sa.z0 : sb.z0);
}

template <typename F>
void BroadphaseGrid::ForEachTriggerPair(F&& f) const {
    for (const Column& column : columns_) {
        const auto& triggers = column.triggers;
        for (size_t i = 0; i < triggers.size(); ++i) {
            uint32_t a = triggers[i];
            for (size_t j = i + 1; j < triggers.size(); ++j)
                if (OwnsPair(column, a, triggers[j])) f(a, triggers[j]);
            for (uint32_t b : column.solids)
                if (OwnsPair(column, a, b)) f(a, b);
        }
    }
}

template <typename F>
void BroadphaseGrid::ForEachInSpan(const CellSpan& span, F&& f) const {
    for (int x = span.x0; x <= span.x1; ++x)
        for (int z = span.z0; z <= span.z1; ++z)
            if (const Column* column = Find(x, z)) {
                for (uint32_t p : column->solids) f(p);
                for (uint32_t p : column->triggers) f(p);
            }
}

template <typename F>
void BroadphaseGrid::WalkRay(const Ray& ray, float maxDistance, F&& visit) const {
    if (occupied_.x1 < occupied_.x0) return;
    // Clip the ray to the slab of columns ever used, in X and Z.
    float lo[2] = {occupied_.x0 * cellSize_, occupied_.z0 * cellSize_};
    float hi[2] = {(occupied_.x1 + 1) * cellSize_, (occupied_.z1 + 1) * cellSize_};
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
    int cell[2], step[2], last[2] = {occupied_.x1, occupied_.z1}, first[2] = {occupied_.x0, occupied_.z0};
    float tNext[2], tDelta[2];
    for (int axis = 0; axis < 2; ++axis) {
        float at = o[axis] + d[axis] * tEnter;
        cell[axis] = std::clamp((int)std::floor(at / cellSize_), first[axis], last[axis]);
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
        if (const Column* column = Find(cell[0], cell[1]))
            if (!visit(std::span<const uint32_t>(column->solids), std::span<const uint32_t>(column->triggers), leave))
                return;
        if (leave >= tExit) return;
        cell[axis] += step[axis];
        if (cell[axis] < first[axis] || cell[axis] > last[axis]) return;
        tNext[axis] += tDelta[axis];
    }
}
