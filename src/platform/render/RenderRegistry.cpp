/*
 * Keeps the drawable lists in creation order; renderers and effects are removed through their
 * stored index, cameras by search.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

RenderRegistry& RenderRegistry::Current() { return Engine::Current().System<RenderRegistry>(); }

void RenderRegistry::Remove(Camera& camera) { std::erase(cameras_, &camera); }

template <typename T>
void RenderRegistry::Roster<T>::Add(T& member) {
    member.registryIndex_ = members_.size();
    members_.push_back(&member);
}

template <typename T>
void RenderRegistry::Roster<T>::Remove(T& member) {
    // The slot is emptied, not erased, so the other members' indices stay valid.
    members_[member.registryIndex_] = nullptr;
    // With 4 slots, the second removal leaves the holes (4 > 4 fails) and the third closes them.
    if (++holes_ * 2 > members_.size()) Close();
}

template <typename T>
const std::vector<T*>& RenderRegistry::Roster<T>::Listed() const {
    if (holes_ > 0) Close();
    return members_;
}

template <typename T>
void RenderRegistry::Roster<T>::Close() const {
    size_t kept = 0;
    for (T* member : members_) {
        if (!member) continue;
        // The index must follow the move, or a later Remove would clear another member's slot.
        member->registryIndex_ = kept;
        members_[kept++] = member;
    }
    members_.resize(kept);
    holes_ = 0;
}

template class RenderRegistry::Roster<MeshRenderer>;
template class RenderRegistry::Roster<ParticleSystem>;
