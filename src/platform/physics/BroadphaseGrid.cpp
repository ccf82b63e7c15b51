#include "platform/physics/BroadphaseGrid.h"

#include <algorithm>

BroadphaseGrid::BroadphaseGrid(float cellSize) : cellSize_(cellSize) {}

CellSpan BroadphaseGrid::SpanOf(const Aabb& box) const {
    auto column = [this](float v) {
        float c = std::floor(v / cellSize_);
        return static_cast<int>(std::clamp(c, -1e9f, 1e9f));
    };
    return {column(box.min.x), column(box.min.z), column(box.max.x), column(box.max.z)};
}

const BroadphaseGrid::Column* BroadphaseGrid::Find(int x, int z) const {
    auto it = index_.find(Key(x, z));
    return it == index_.end() ? nullptr : &columns_[it->second];
}

BroadphaseGrid::Column& BroadphaseGrid::Obtain(int x, int z) {
    auto [it, added] = index_.try_emplace(Key(x, z), 0u);
    if (!added) return columns_[it->second];
    it->second = static_cast<uint32_t>(columns_.size());
    columns_.emplace_back();
    Column& column = columns_[it->second];
    column.x = x;
    column.z = z;
    if (occupied_.x1 < occupied_.x0) {
        occupied_ = {x, z, x, z};
    } else {
        occupied_ = {std::min(occupied_.x0, x), std::min(occupied_.z0, z), std::max(occupied_.x1, x),
                     std::max(occupied_.z1, z)};
    }
    return column;
}

void BroadphaseGrid::AddTo(uint32_t proxy, const CellSpan& span, bool trigger) {
    for (int x = span.x0; x <= span.x1; ++x)
        for (int z = span.z0; z <= span.z1; ++z) {
            Column& column = Obtain(x, z);
            (trigger ? column.triggers : column.solids).push_back(proxy);
        }
}

// An emptied column stays (its storage is reused when something comes back); the field
// is bounded, so the columns are too.
void BroadphaseGrid::RemoveFrom(uint32_t proxy, const CellSpan& span, bool trigger) {
    for (int x = span.x0; x <= span.x1; ++x)
        for (int z = span.z0; z <= span.z1; ++z) {
            auto it = index_.find(Key(x, z));
            if (it == index_.end()) continue;
            auto& list = trigger ? columns_[it->second].triggers : columns_[it->second].solids;
            auto found = std::find(list.begin(), list.end(), proxy);
            if (found == list.end()) continue;
            *found = list.back();
            list.pop_back();
        }
}

void BroadphaseGrid::File(uint32_t proxy, const CellSpan& span, bool trigger) {
    if (proxy >= filings_.size()) filings_.resize(proxy + 1);
    Filing& filing = filings_[proxy];
    if (filing.filed && filing.span == span && filing.trigger == trigger) return;
    if (filing.filed) RemoveFrom(proxy, filing.span, filing.trigger);
    AddTo(proxy, span, trigger);
    filing = {span, trigger, true};
}

void BroadphaseGrid::Unfile(uint32_t proxy) {
    if (!IsFiled(proxy)) return;
    Filing& filing = filings_[proxy];
    RemoveFrom(proxy, filing.span, filing.trigger);
    filing.filed = false;
}
