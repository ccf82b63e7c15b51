// The static `_Instance` field of a scene singleton (GameManager, EnemyManager, My,
// UIManager...): a handle to the registered component that reads empty once that
// component is destroyed, so a new scene never sees the last scene's manager.
#pragma once
#include <cstddef>

#include "platform/Engine.h"

template <typename T>
class SceneInstance {
public:
    // The registered component, or null. The type is checked as well: a handle left
    // over from an engine that is gone (tests make one engine each) may name a slot
    // that the current engine gave to a component of another class.
    T* get() const {
        if (!Engine::HasCurrent() || !id_) return nullptr;
        return dynamic_cast<T*>(Engine::Current().ResolveComponent(id_));
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool Is(const T* component) const { return component && get() == component; }

    SceneInstance& operator=(T* component) {
        id_ = component ? component->slot() : SlotId{};
        return *this;
    }
    SceneInstance& operator=(std::nullptr_t) {
        id_ = SlotId{};
        return *this;
    }

private:
    SlotId id_;
};
